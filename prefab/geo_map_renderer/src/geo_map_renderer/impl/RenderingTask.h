#pragma once

#include "geo_map_renderer/GeoMapRendererOptions.h"

#include <QSize>

namespace geo_map_renderer_impl {

// One order for the render thread: the size of the image and the options to
// render it with. The default task is null, with an invalid size.
struct RenderingTask
{
    RenderingTask() = default;
    RenderingTask(const QSize& imageSize, const GeoMapRendererOptions& options);

    QString toString() const;

    bool m_isNull = true;
    QSize m_imageSize;
    GeoMapRendererOptions m_options;
};

} // namespace geo_map_renderer_impl
