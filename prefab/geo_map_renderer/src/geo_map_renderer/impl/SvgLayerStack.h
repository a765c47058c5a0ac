#pragma once

#include "geo_map_renderer/GeoMapRendererOptions.h"

#include <QImage>
#include <QList>
#include <QSvgRenderer>

namespace geo_map_renderer_impl {

class SvgLayer;
struct RenderingTask;

// Turns rendering tasks into map images: composes the layers' documents into
// one SVG when the options change, and rasterises the composed document at
// each task's size. Used by one render thread alone.
class SvgLayerStack
{
public:
    SvgLayerStack();
    ~SvgLayerStack();
    SvgLayerStack(const SvgLayerStack&) = delete;
    SvgLayerStack& operator=(const SvgLayerStack&) = delete;

    // An ARGB32 premultiplied image of the task's size, stretched over it on
    // both axes; null when the image cannot be allocated.
    QImage render(const RenderingTask& task);

    // How many times a document was composed since construction.
    int compositionCount() const { return m_compositionCount; }
    // The SVG text of all layers for these options.
    QByteArray composeSvg(const GeoMapRendererOptions& options) const;

private:
    QList<SvgLayer*> m_layers;
    GeoMapRendererOptions m_lastOptions;
    QSvgRenderer m_svgRenderer;
    int m_compositionCount = 0;
};

} // namespace geo_map_renderer_impl
