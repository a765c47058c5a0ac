#include "geo_map_renderer/impl/MapProjection.h"

namespace geo_map_renderer_impl {

namespace map_projection_cpp {

    // pi / 180 cut to nine decimals; both conversions use it, so they stay exact
    // inverses of each other.
    constexpr double angleFactor = 0.017453292;

} // namespace map_projection_cpp

int longitudeToX(double longitude, int width)
{
    double x = mapOriginX + pixelsPerDegreeLongitude * longitude;
    if (x < 0)
        x += mapWrapOffset;
    return int(x * (double(width) / mapCanvasSize.width()));
}

int latitudeToY(double latitude, int height)
{
    return int((mapOriginY - pixelsPerDegreeLatitude * latitude) * (double(height) / mapCanvasSize.height()));
}

double degreesToRadians(double degrees)
{
    using namespace map_projection_cpp;
    return degrees * angleFactor;
}

double radiansToDegrees(double radians)
{
    using namespace map_projection_cpp;
    return radians / angleFactor;
}

} // namespace geo_map_renderer_impl
