/*
 * Binds the two alarm effects to the real sound player and taskbar; the player is looked up at
 * each call, so the returned object holds no profile or window.
 */
#include "main_window/impl/AlarmEffects.h"

#include "notification_sounds/NotificationSoundPlayer.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

namespace main_window_impl {

AlarmEffects AlarmEffects::standard()
{
    AlarmEffects effects;
    effects.playSound = [](Profile* profile, const EventConfig& eventConfig) {
        NotificationSoundPlayer::instance(profile)->play(eventConfig);
    };
    effects.flashTaskbarButton = [](QWidget* window) { WidgetUtil::flashTaskbarButton(window); };
    return effects;
}

} // namespace main_window_impl
