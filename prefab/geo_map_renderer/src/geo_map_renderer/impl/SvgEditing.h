#pragma once

#include <QColor>
#include <QDomDocument>
#include <QList>
#include <QPoint>
#include <QString>

// Small edits of an SVG document, each addressing the first element (in
// document order) whose "id" attribute equals the given id exactly. An id that
// no element has, or an element of the wrong kind, leaves the document as it
// was. Colours are written as #rrggbb with the alpha as a separate opacity.
namespace geo_map_renderer_impl {

// Depth-first, pre-order, starting with the node itself; a null element when
// nothing matches or the id is empty.
QDomElement findElementById(const QString& id, const QDomNode& node);

void setElementFill(QDomDocument& document, const QString& id, const QColor& color);
void setElementStroke(QDomDocument& document, const QString& id, const QColor& color, double width);
// Only on a "polygon": "x,y " for each point.
void setElementPolygonPoints(QDomDocument& document, const QString& id, const QList<QPoint>& points);
// Only on a "text": replaces everything inside by one text node.
void setElementText(QDomDocument& document, const QString& id, const QString& text);
// Replaces the element's children by one "stop" per colour, spread evenly
// from 0% to 100% (a single colour stops at 0%).
void setElementGradientStops(QDomDocument& document, const QString& id, const QList<QColor>& colors);

} // namespace geo_map_renderer_impl
