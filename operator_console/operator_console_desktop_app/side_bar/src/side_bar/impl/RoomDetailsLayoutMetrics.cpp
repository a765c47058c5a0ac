/*
 * Scales the fixed base margins and row spacing once, at construction, by the given widget's DPI.
 */
#include "side_bar/impl/RoomDetailsLayoutMetrics.h"

#include "qtaux_gui/DpiInfo.h"

#include <QWidget>

namespace side_bar_impl {

RoomDetailsLayoutMetrics::RoomDetailsLayoutMetrics(const QWidget* widget)
{
    const DpiInfo dpi(widget);
    contentsMargins = dpi.scaledMargins(15, 10);
    rowSpacing = dpi.scaledY(2);
}

} // namespace side_bar_impl
