#pragma once

class QWidget;

namespace profile_manager_impl {

// Moves the keyboard focus to the next (or previous) focusable widget inside
// the dialog, wrapping at the ends, so that Tab never leaves it. Always true.
bool moveFocusInside(QWidget* dialog, bool next);

} // namespace profile_manager_impl
