/*
 * Forwards each call to a GeoMapRendererImpl created as its child object, which Qt therefore
 * deletes along with it, and passes on that object's update signal as its own.
 */
#include "geo_map_renderer/GeoMapRenderer.h"

#include "geo_map_renderer/impl/GeoMapRendererImpl.h"

GeoMapRenderer::GeoMapRenderer(QObject* parent)
    : QObject(parent)
    , m_impl(new geo_map_renderer_impl::GeoMapRendererImpl(this))
{
    connect(m_impl, &geo_map_renderer_impl::GeoMapRendererImpl::geoMapImageUpdated, this,
            &GeoMapRenderer::geoMapImageUpdated);
}

const GeoMapImage& GeoMapRenderer::image(const QSize& size)
{
    return m_impl->image(size);
}

const GeoMapRendererOptions& GeoMapRenderer::options() const
{
    return m_impl->options();
}

void GeoMapRenderer::setOptions(const GeoMapRendererOptions& options)
{
    m_impl->setOptions(options);
}
