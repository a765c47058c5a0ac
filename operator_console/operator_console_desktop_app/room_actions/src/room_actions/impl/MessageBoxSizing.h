#pragma once

#include <QSize>

class QWidget;
class ToolWidgetOptions;

namespace room_actions_impl {

// The size hint of a message box shown in a tool pane: never narrower than
// its minimum width, and as tall as its text is at that width.
class MessageBoxSizing
{
public:
    static QSize sizeHint(const QWidget* box, const QSize& ownHint);
};

// The pane options of the confirmation boxes: a box is as large as its
// content, so its pane does not scroll (a scrolling pane would keep the
// focused button in view and push the question out of it).
ToolWidgetOptions confirmationOptions();

} // namespace room_actions_impl
