#include "geo_map_renderer/GeoMapImage.h"

#include "geo_map_renderer/impl/MapProjection.h"
#include "qtaux_core/prime/Assertion.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace geo_map_image_cpp {

// Degrees brought within the map's range, so that every pixel of any image
// is an int; a NaN counts as 0.
double onTheMap(double degrees, double limit)
{
    return std::isnan(degrees) ? 0.0 : std::clamp(degrees, -limit, limit);
}

} // namespace geo_map_image_cpp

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
    using namespace geo_map_image_cpp;
    const int canvasX = int(impl::mapOriginX + impl::pixelsPerDegreeLongitude * onTheMap(longitude, 180.0));
    const int canvasY = int(impl::mapOriginY - impl::pixelsPerDegreeLatitude * onTheMap(latitude, 90.0));
    return QPoint(qRound(canvasX * (double(m_image.width()) / impl::mapCanvasSize.width())),
                  qRound(canvasY * (double(m_image.height()) / impl::mapCanvasSize.height())));
}

QString GeoMapImage::toString() const
{
    if (m_isNull)
        return QStringLiteral("GeoMapImage[Null]");
    return QStringLiteral("GeoMapImage[m_image=%1x%2]").arg(m_image.width()).arg(m_image.height());
}
