#pragma once

#include <QString>

namespace palette_settings_impl {

// The texts of the display-mode page, in the current display language.
class PaletteSettingsPhrases
{
public:
    static QString palette();
    static QString displayMode();
    static QString light();
    static QString dark();
    static QString system();
    static QString lightModeBaseColor();
    static QString darkModeBaseColor();
    static QString tint();
    static QString saturation();
    static QString lightness();
};

} // namespace palette_settings_impl
