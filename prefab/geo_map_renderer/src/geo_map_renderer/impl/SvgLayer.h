#pragma once

#include "geo_map_renderer/GeoMapRendererOptions.h"

#include <QDateTime>
#include <QDomDocument>

namespace geo_map_renderer_impl {

// One layer of the world map: makes its SVG document for the options from
// its template. A layer that is switched off gives a root without children.
class SvgLayer
{
public:
    virtual ~SvgLayer() = default;

    virtual QDomDocument buildDocument(const GeoMapRendererOptions& options) const = 0;

protected:
    // A deep copy of the template when the layer is shown, else an empty root.
    static QDomDocument layerDocument(const QDomDocument& svgTemplate, bool isShown = true);
    // The moment the options show: now for 0, in UTC.
    static QDateTime optionsMoment(const GeoMapRendererOptions& options);
};

} // namespace geo_map_renderer_impl
