#pragma once

#include <functional>

class EventConfig;
class Profile;
class QWidget;

namespace main_window_impl {

// What an alarm does beyond the window itself: play an event's sound for a
// profile and flash a window's taskbar button. standard() uses the
// profile's notification sound player and the window utilities; tests put
// recorders in their place.
struct AlarmEffects
{
    std::function<void(Profile* profile, const EventConfig& eventConfig)> playSound;
    std::function<void(QWidget* window)> flashTaskbarButton;

    static AlarmEffects standard();
};

} // namespace main_window_impl
