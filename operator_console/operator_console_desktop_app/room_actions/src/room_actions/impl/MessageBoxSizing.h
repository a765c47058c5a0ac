#pragma once

#include <QSize>

class QWidget;

namespace room_actions_impl {

// The size hint of a message box shown in a tool pane: never narrower than
// its minimum width, and as tall as its text is at that width.
class MessageBoxSizing
{
public:
    static QSize sizeHint(const QWidget* box, const QSize& ownHint);
};

} // namespace room_actions_impl
