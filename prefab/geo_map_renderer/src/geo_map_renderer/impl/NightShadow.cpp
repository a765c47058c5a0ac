/*
 * Projects the sun's terminator onto the map canvas and closes it into a polygon around the night
 * side.
 */
#include "geo_map_renderer/impl/NightShadow.h"

#include "geo_map_renderer/impl/MapProjection.h"
#include "geo_map_renderer/impl/SunPosition.h"

#include <algorithm>
#include <cmath>

namespace geo_map_renderer_impl {

namespace night_shadow_cpp {

    // Continues the segment from `from` to `to` a hundred lengths beyond `to`'s
    // side, rounded half away from zero.
    QPoint extendSegment(const QPoint& from, const QPoint& to)
    {
        // Measured from `from`: (10, 600) to (0, 601) gives (-990, 700).
        const double x = from.x() + (to.x() - from.x()) * 100.0;
        const double y = from.y() + (to.y() - from.y()) * 100.0;
        return QPoint(int(std::round(x)), int(std::round(y)));
    }

    constexpr int outsideMargin = 100;

} // namespace night_shadow_cpp

QPolygon nightShadowPolygon(const QDateTime& moment)
{
    using namespace night_shadow_cpp;
    const SunPosition sun(moment);
    const QList<QPointF> terminator = sun.terminator();

    QPolygon polygon;
    polygon.reserve(terminator.size() + 4);
    for (const QPointF& point : terminator) {
        polygon.append(QPoint(longitudeToX(point.x(), mapCanvasSize.width()),
                              latitudeToY(point.y(), mapCanvasSize.height())));
    }
    // The wrap at the seam moves the westernmost longitudes to the right edge, so longitude order
    // isn't x order.
    std::stable_sort(polygon.begin(), polygon.end(), [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });

    const qsizetype n = polygon.size();
    const QPoint startExtension = extendSegment(polygon[1], polygon[0]);
    const QPoint endExtension = extendSegment(polygon[n - 2], polygon[n - 1]);
    const int right = mapCanvasSize.width() + outsideMargin;
    // With the sun south of the equator the north pole is dark, so the polygon closes above the
    // canvas at -100, otherwise below it at 1307.
    const int closingY = sun.declination() < 0 ? -outsideMargin : mapCanvasSize.height() + outsideMargin;
    // Runs on from the east end and back round to the west, which keeps the outline in order.
    polygon << endExtension << QPoint(right, closingY) << QPoint(-outsideMargin, closingY) << startExtension;
    return polygon;
}

} // namespace geo_map_renderer_impl
