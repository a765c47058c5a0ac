#pragma once

#include "geo_map_renderer/GeoMapImage.h"
#include "geo_map_renderer/GeoMapRendererOptions.h"

#include <QObject>
#include <QSize>

namespace geo_map_renderer_impl {
class GeoMapRendererImpl;
}

// Renders the world map of a geo-location map view on a thread of its own.
// Every request is answered at once with the last image scaled to the asked
// size; a render at that size follows 300 ms after the last request or options
// change, and geoMapImageUpdated() tells when it has arrived.
class GeoMapRenderer : public QObject
{
    Q_OBJECT

public:
    explicit GeoMapRenderer(QObject* parent);

    // The image for that size. The reference stays valid while the renderer
    // lives, but its content changes with the next call or image update.
    const GeoMapImage& image(const QSize& size);
    const GeoMapRendererOptions& options() const;
    // Replaces the options and schedules a render, even when they are equal.
    void setOptions(const GeoMapRendererOptions& options);

signals:
    // A newly rendered image is ready: ask for the image again.
    void geoMapImageUpdated();

private:
    geo_map_renderer_impl::GeoMapRendererImpl* m_impl;
};
