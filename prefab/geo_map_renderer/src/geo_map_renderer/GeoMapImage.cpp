#include "geo_map_renderer/GeoMapImage.h"

#include "geo_map_renderer/impl/MapProjection.h"
#include "qtaux_core/prime/Assertion.h"

#include <QtMath>

GeoMapImage::GeoMapImage(const QImage& image)
    : m_isNull(false)
    , m_image(image)
{
    OC_ASSERT(m_image.format() == QImage::Format_ARGB32_Premultiplied);
}

QPoint GeoMapImage::toImagePoint(double latitude, double longitude) const
{
    // Truncated on the canvas first, then scaled and rounded; unlike the
    // projection of the map layers, there is no wrap at the seam.
    namespace impl = geo_map_renderer_impl;
    const int canvasX = int(impl::mapOriginX + impl::pixelsPerDegreeLongitude * longitude);
    const int canvasY = int(impl::mapOriginY - impl::pixelsPerDegreeLatitude * latitude);
    return QPoint(qRound(canvasX * (double(m_image.width()) / impl::mapCanvasSize.width())),
                  qRound(canvasY * (double(m_image.height()) / impl::mapCanvasSize.height())));
}

QString GeoMapImage::toString() const
{
    if (m_isNull)
        return QStringLiteral("GeoMapImage[Null]");
    return QStringLiteral("GeoMapImage[m_image=%1x%2]").arg(m_image.width()).arg(m_image.height());
}
