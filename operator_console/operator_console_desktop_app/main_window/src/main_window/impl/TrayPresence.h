#pragma once

#include <optional>

class QWidget;

namespace main_window_impl {

// Whether the desktop shows tray icons. A window hidden "to the tray" can be
// found again only where there is one; elsewhere it is minimised instead, so
// the operator never loses it. Tests can pretend either way.
class TrayPresence
{
public:
    static bool isTrayAvailable();
    static void setTrayAvailableForTesting(std::optional<bool> available);

    // Hides the window where the tray brings it back, minimises it elsewhere.
    static void hideToTray(QWidget* window);
};

} // namespace main_window_impl
