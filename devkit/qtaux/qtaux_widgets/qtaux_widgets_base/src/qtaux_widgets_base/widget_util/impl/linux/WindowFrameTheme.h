#pragma once

class QWindow;

namespace widget_util_impl {

// The desktop side of a window's frame theme on Linux: on X11 the window
// property "_GTK_THEME_VARIANT" ("dark" or "light"), which the window
// managers of GTK-based desktops read; nothing on other platforms.
class WindowFrameTheme
{
public:
    static bool isX11();
    // False when the property could not be set (not on X11, no native window).
    static bool setDark(QWindow* window, bool dark);
};

} // namespace widget_util_impl
