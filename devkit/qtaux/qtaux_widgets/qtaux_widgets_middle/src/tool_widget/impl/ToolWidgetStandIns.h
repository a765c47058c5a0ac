#pragma once

class QWidget;

namespace tool_widget_impl {

// Window helpers of the widget set's utilities, kept here until those are
// available to this layer (same behaviour).
// Shows and raises the widget, activates its window, and leaves the window
// not minimised and active.
void showAndActivate(QWidget* widget);
// The next (or previous) focusable widget after the widget inside the
// container (its window when null), wrapping around when asked; null if none.
QWidget* findNextFocusWidget(QWidget* widget, QWidget* container, bool next, bool wrapAround);

} // namespace tool_widget_impl
