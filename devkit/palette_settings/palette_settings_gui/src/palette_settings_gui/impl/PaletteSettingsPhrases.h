#pragma once

#include <QString>

namespace palette_settings_impl {

// The texts of the display-mode page, in the current display language.
class PaletteSettingsPhrases
{
public:
    static const QString& palette();
    static const QString& displayMode();
    static const QString& light();
    static const QString& dark();
    static const QString& system();
    static const QString& lightModeBaseColor();
    static const QString& darkModeBaseColor();
    static const QString& tint();
    static const QString& saturation();
    static const QString& lightness();
};

} // namespace palette_settings_impl
