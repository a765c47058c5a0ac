#pragma once

#include "palette_settings/PaletteConfigNeeds.h"

namespace operator_console_app_impl {

// Answers the display-mode settings from the watcher of the desktop's
// light/dark setting.
class SystemThemePaletteConfigNeeds : public PaletteConfigNeeds
{
public:
    // The process-wide adapter, handed to the display-mode settings.
    static const SystemThemePaletteConfigNeeds* instance();

    bool isSystemThemeSupported() const override;
    bool isSystemThemeDark() const override;
};

} // namespace operator_console_app_impl
