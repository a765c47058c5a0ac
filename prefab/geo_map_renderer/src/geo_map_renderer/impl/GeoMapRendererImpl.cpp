/*
 * Answers image requests without waiting for a render: it scales the last rendered image, or a
 * gradient placeholder, and restarts a timer. When the timer fires, render() hands size and
 * options to the render thread, whose signal leads onRenderingDone() to store the result and
 * announce it.
 */
#include "geo_map_renderer/impl/GeoMapRendererImpl.h"

#include "geo_map_renderer/GeoMapRenderer.h"
#include "geo_map_renderer/impl/RendererThread.h"
#include "geo_map_renderer/impl/SvgTemplates.h"

#include <QDebug>
#include <QLinearGradient>
#include <QPainter>

namespace geo_map_renderer_impl {

namespace geo_map_renderer_impl_cpp {

    constexpr int renderDelayMs = 300;
    constexpr int placeholderSide = 256;

} // namespace geo_map_renderer_impl_cpp

GeoMapRendererImpl::GeoMapRendererImpl(GeoMapRenderer* parent)
    : QObject(parent)
    , m_rendererThread(new RendererThread(this))
    , m_renderTimer(new QTimer(this))
{
    using namespace geo_map_renderer_impl_cpp;
    m_renderTimer->setSingleShot(true);
    m_renderTimer->setInterval(renderDelayMs);
    svgTemplates();
    connect(m_renderTimer, &QTimer::timeout, this, &GeoMapRendererImpl::render);
    // The signal is emitted on the render thread, so the automatic connection queues the slot to
    // this object's thread and the image members need no lock.
    connect(m_rendererThread, &RendererThread::renderingDone, this, &GeoMapRendererImpl::onRenderingDone);
}

const GeoMapImage& GeoMapRendererImpl::image(const QSize& size)
{
    const QSize currentSize = m_scaledImage.isNull() ? QSize(0, 0) : m_scaledImage.image().size();
    // A repeated request for the same size doesn't restart the timer, so steady repainting can't
    // put off the render.
    if (currentSize != size) {
        if (size.isEmpty()) {
            // Nothing to show and nothing worth rendering at this size.
            m_scaledImage = GeoMapImage();
        } else {
            if (m_renderedImage.isNull())
                m_renderedImage = makePlaceholderImage();
            // Scaled from the rendered image and not from the last scaled one, so blur doesn't
            // build up over many resizes.
            m_scaledImage = GeoMapImage(
                m_renderedImage.image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_imageSize = size;
            m_renderTimer->start();
        }
    }
    // Has no effect while the thread is already running.
    m_rendererThread->start(QThread::InheritPriority);
    return m_scaledImage;
}

void GeoMapRendererImpl::setOptions(const GeoMapRendererOptions& options)
{
    m_options = options;
    // The size is invalid until the first non-empty request, which will then use these options.
    if (m_imageSize.isValid())
        m_renderTimer->start();
}

void GeoMapRendererImpl::render()
{
    if (!m_imageSize.isValid()) {
        qCritical() << "Invalid m_imageSize";
        return;
    }
    m_rendererThread->addTask(RenderingTask(m_imageSize, m_options));
}

void GeoMapRendererImpl::onRenderingDone()
{
    // An earlier call may have taken the images of several signals at once.
    if (m_rendererThread->images().isEmpty())
        return;
    m_scaledImage = GeoMapImage(m_rendererThread->images().takeAll().constLast());
    m_renderedImage = m_scaledImage;
    emit geoMapImageUpdated();
}

GeoMapImage GeoMapRendererImpl::makePlaceholderImage() const
{
    using namespace geo_map_renderer_impl_cpp;
    QImage image(placeholderSide, placeholderSide, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, placeholderSide));
    gradient.setColorAt(0, m_options.m_colors.m_oceanTopColor);
    gradient.setColorAt(1, m_options.m_colors.m_oceanBottomColor);
    QPainter painter(&image);
    // A new QImage has uninitialised pixels; Source mode overwrites them instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return GeoMapImage(image);
}

} // namespace geo_map_renderer_impl
