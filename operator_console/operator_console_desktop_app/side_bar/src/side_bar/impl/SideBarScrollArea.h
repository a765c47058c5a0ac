#pragma once

#include <QScrollArea>

namespace side_bar_impl {

// Scrolls the room details vertically only: its widget always takes its width.
class SideBarScrollArea : public QScrollArea
{
public:
    explicit SideBarScrollArea(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

} // namespace side_bar_impl
