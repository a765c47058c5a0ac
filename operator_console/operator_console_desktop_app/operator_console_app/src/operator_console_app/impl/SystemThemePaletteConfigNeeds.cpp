/*
 * Forwards both questions to the system theme watcher at each call, so an answer is as current as
 * the watcher's own. The shared instance is created at its first use and adds no state.
 */
#include "operator_console_app/impl/SystemThemePaletteConfigNeeds.h"

#include "qtaux_widgets_middle/system_theme_watcher/SystemThemeWatcher.h"

namespace operator_console_app_impl {

const SystemThemePaletteConfigNeeds* SystemThemePaletteConfigNeeds::instance()
{
    static const SystemThemePaletteConfigNeeds needs;
    return &needs;
}

bool SystemThemePaletteConfigNeeds::isSystemThemeSupported() const
{
    return SystemThemeWatcher::instance()->isSourceSupported();
}

bool SystemThemePaletteConfigNeeds::isSystemThemeDark() const
{
    return SystemThemeWatcher::instance()->isDarkTheme();
}

} // namespace operator_console_app_impl
