#pragma once

#include <QDateTime>
#include <QPolygon>

namespace geo_map_renderer_impl {

// The night side of the map canvas at that moment: the terminator projected
// and sorted west to east, continued far beyond both edges and closed over
// the top edge (sun south of the equator) or the bottom edge. 124 points.
QPolygon nightShadowPolygon(const QDateTime& moment);

} // namespace geo_map_renderer_impl
