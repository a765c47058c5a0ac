/*
 * Puts a window out of sight by the way the desktop can undo: hidden where a tray exists,
 * minimised otherwise, with a process-wide override standing in for the desktop's answer.
 */
#include "main_window/impl/TrayPresence.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace main_window_impl {

namespace tray_presence_cpp {

    std::optional<bool>& availableForTesting()
    {
        static std::optional<bool> available;
        return available;
    }

} // namespace tray_presence_cpp

bool TrayPresence::isTrayAvailable()
{
    const std::optional<bool>& forced = tray_presence_cpp::availableForTesting();
    // An override of false counts as set, because the optional is tested and not the bool inside
    // it.
    return forced ? *forced : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayPresence::setTrayAvailableForTesting(std::optional<bool> available)
{
    tray_presence_cpp::availableForTesting() = available;
}

void TrayPresence::hideToTray(QWidget* window)
{
    if (isTrayAvailable())
        window->hide();
    else
        window->showMinimized();
}

} // namespace main_window_impl
