#pragma once

#include <QSize>

namespace geo_map_renderer_impl {

// The map canvas that every layer template is drawn on, and its
// equirectangular projection: x grows east from the prime meridian at 1139,
// y grows south from the equator at 604.
inline constexpr QSize mapCanvasSize(2404, 1207);
inline constexpr double mapOriginX = 1139.0;
inline constexpr double mapOriginY = 604.0;
inline constexpr double pixelsPerDegreeLongitude = 6.614;
inline constexpr double pixelsPerDegreeLatitude = 6.75;
// Added to an x left of the canvas: the seam lies at about -172.21 degrees.
inline constexpr double mapWrapOffset = 2379.0;

// Canvas x of a longitude, for a target of the given width: wrapped at the
// seam, scaled and truncated toward zero.
int longitudeToX(double longitude, int width);
// Canvas y of a latitude, for a target of the given height: scaled and
// truncated toward zero, neither wrapped nor clamped.
int latitudeToY(double latitude, int height);

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

} // namespace geo_map_renderer_impl
