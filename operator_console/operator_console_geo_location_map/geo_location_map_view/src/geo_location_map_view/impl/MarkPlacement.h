#pragma once

#include <QImage>
#include <QPoint>

namespace geo_location_map_view_impl {

// Where a mark's top-left corner goes for its anchor to lie on a map point;
// the halves are taken in integer division.
struct MarkPlacement
{
    // The mark's centre on the point: dots, chat marks and ripples.
    static QPoint centredOn(const QPoint& point, const QImage& mark)
    {
        return QPoint(point.x() - mark.width() / 2, point.y() - mark.height() / 2);
    }

    // The middle of the mark's bottom edge on the point: the new-visitor pin.
    static QPoint standingOn(const QPoint& point, const QImage& mark)
    {
        return QPoint(point.x() - mark.width() / 2, point.y() - mark.height());
    }
};

} // namespace geo_location_map_view_impl
