#pragma once

#include <QMargins>

class QWidget;

namespace side_bar_impl {

// The margins and row spacing shared by the room details pane and its sections.
struct RoomDetailsLayoutMetrics
{
    explicit RoomDetailsLayoutMetrics(const QWidget* widget);

    QMargins contentsMargins;
    int rowSpacing = 0;
};

} // namespace side_bar_impl
