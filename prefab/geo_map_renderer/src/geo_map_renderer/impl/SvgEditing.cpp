/*
 * Finds elements by id and rewrites their attributes or children in place. QDom handles share the
 * underlying node, so changing the local element changes the caller's document. Each setter looks
 * its element up again from the document root, which costs a tree walk per edit but leaves no
 * handles to keep valid between calls.
 */
#include "geo_map_renderer/impl/SvgEditing.h"

namespace geo_map_renderer_impl {

namespace svg_editing_cpp {

    // At most six significant digits, trailing zeros dropped.
    QString svgNumber(double value)
    {
        return QString::number(value, 'g', 6);
    }

    QString svgColorName(const QColor& color)
    {
        return color.name(QColor::HexRgb);
    }

    QString svgOpacity(const QColor& color)
    {
        // Maps 0..255 to 0..1: alpha 255 gives "1", alpha 128 gives "0.501961".
        return svgNumber(color.alpha() / 255.0);
    }

    void removeAllChildren(QDomElement& element)
    {
        // Takes the first child afresh each time, because a removed node no longer has a sibling
        // to step to.
        while (!element.firstChild().isNull())
            element.removeChild(element.firstChild());
    }

} // namespace svg_editing_cpp

QDomElement findElementById(const QString& id, const QDomNode& node)
{
    // An element without an id would otherwise match the empty id.
    if (id.isEmpty())
        return QDomElement();
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        if (element.attribute(QStringLiteral("id")) == id)
            return element;
    }
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // The first hit ends the search in every enclosing call, so of duplicate ids only the
        // earliest in the document is edited.
        const QDomElement found = findElementById(id, child);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

void setElementFill(QDomDocument& document, const QString& id, const QColor& color)
{
    using namespace svg_editing_cpp;
    QDomElement element = findElementById(id, document);
    // On a null element setAttribute does nothing, so an unknown id needs no check here.
    element.setAttribute(QStringLiteral("fill"), svgColorName(color));
    element.setAttribute(QStringLiteral("fill-opacity"), svgOpacity(color));
}

void setElementStroke(QDomDocument& document, const QString& id, const QColor& color, double width)
{
    using namespace svg_editing_cpp;
    QDomElement element = findElementById(id, document);
    element.setAttribute(QStringLiteral("stroke"), svgColorName(color));
    element.setAttribute(QStringLiteral("stroke-opacity"), svgOpacity(color));
    // A width of 0.5 is written as "0.5px".
    element.setAttribute(QStringLiteral("stroke-width"), QStringLiteral("%1px").arg(svgNumber(width)));
}

void setElementPolygonPoints(QDomDocument& document, const QString& id, const QList<QPoint>& points)
{
    QDomElement element = findElementById(id, document);
    // A null element has an empty tag name, so this also covers an id that was not found.
    if (element.tagName() != QLatin1String("polygon"))
        return;
    QString text;
    for (const QPoint& point : points)
        text += QStringLiteral("%1,%2 ").arg(point.x()).arg(point.y());
    // Points (1,2) and (3,4) become "1,2 3,4 "; an empty list clears the shape.
    element.setAttribute(QStringLiteral("points"), text);
}

void setElementText(QDomDocument& document, const QString& id, const QString& text)
{
    using namespace svg_editing_cpp;
    QDomElement element = findElementById(id, document);
    if (element.tagName() != QLatin1String("text"))
        return;
    removeAllChildren(element);
    // A text node is escaped when the document is serialised, so characters such as "<" may appear
    // in the text.
    element.appendChild(document.createTextNode(text));
}

void setElementGradientStops(QDomDocument& document, const QString& id, const QList<QColor>& colors)
{
    using namespace svg_editing_cpp;
    QDomElement element = findElementById(id, document);
    // Without this return the new stops would be created for nothing, as there is no parent to
    // hold them.
    if (element.isNull())
        return;
    removeAllChildren(element);
    const qsizetype count = colors.size();
    for (qsizetype i = 0; i < count; ++i) {
        // One colour alone has nowhere to spread to: it stops at 0%.
        const double offset = count > 1 ? i * 100.0 / double(count - 1) : 0.0;
        QDomElement stop = document.createElement(QStringLiteral("stop"));
        // Three colours stop at 0%, 50% and 100%; four put the second at 33.3333%.
        stop.setAttribute(QStringLiteral("offset"), QStringLiteral("%1%").arg(svgNumber(offset)));
        stop.setAttribute(QStringLiteral("stop-color"), svgColorName(colors[i]));
        stop.setAttribute(QStringLiteral("stop-opacity"), svgOpacity(colors[i]));
        element.appendChild(stop);
    }
}

} // namespace geo_map_renderer_impl
