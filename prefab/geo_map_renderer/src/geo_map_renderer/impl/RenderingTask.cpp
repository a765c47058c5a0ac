/*
 * Builds one render order from a size and options, marking it non-null, and describes it as text;
 * a null task prints without its size and options.
 */
#include "geo_map_renderer/impl/RenderingTask.h"

#include "qtaux_core/prime/Assertion.h"

namespace geo_map_renderer_impl {

RenderingTask::RenderingTask(const QSize& imageSize, const GeoMapRendererOptions& options)
    : m_isNull(false)
    , m_imageSize(imageSize)
    , m_options(options)
{
    // A 0x0 size passes, since QSize counts zero as valid; only a negative side fails.
    OC_ASSERT(m_imageSize.isValid());
}

QString RenderingTask::toString() const
{
    if (m_isNull)
        return QStringLiteral("RenderingTask[Null]");
    return QStringLiteral("RenderingTask[m_imageSize=%1x%2, m_options=%3]")
        .arg(m_imageSize.width())
        .arg(m_imageSize.height())
        .arg(m_options.toString());
}

} // namespace geo_map_renderer_impl
