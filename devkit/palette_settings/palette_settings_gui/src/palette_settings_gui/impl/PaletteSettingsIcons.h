#pragma once

#include "qtaux_gui/SvgIcon.h"

namespace palette_settings_impl {

// The icons of the palette settings, loaded once from its resource set.
class PaletteSettingsIcons
{
public:
    static const PaletteSettingsIcons& instance();

    SvgIcon m_paletteSettingsIcon;

private:
    PaletteSettingsIcons();
};

} // namespace palette_settings_impl
