#pragma once

#include "geo_map_renderer/GeoMapImage.h"
#include "geo_map_renderer/GeoMapRendererOptions.h"

#include <QObject>
#include <QSize>
#include <QTimer>

class GeoMapRenderer;

namespace geo_map_renderer_impl {

class RendererThread;

// Answers image requests from the last rendered image and schedules a render
// 300 ms after the last request of a new size or change of options.
class GeoMapRendererImpl : public QObject
{
    Q_OBJECT

public:
    explicit GeoMapRendererImpl(GeoMapRenderer* parent);

    const GeoMapImage& image(const QSize& size);
    const GeoMapRendererOptions& options() const { return m_options; }
    void setOptions(const GeoMapRendererOptions& options);

signals:
    void geoMapImageUpdated();

private slots:
    void render();
    void onRenderingDone();

private:
    GeoMapImage makePlaceholderImage() const;

    GeoMapImage m_renderedImage;
    GeoMapImage m_scaledImage;
    RendererThread* m_rendererThread;
    QSize m_imageSize;
    GeoMapRendererOptions m_options;
    QTimer* m_renderTimer;
};

} // namespace geo_map_renderer_impl
