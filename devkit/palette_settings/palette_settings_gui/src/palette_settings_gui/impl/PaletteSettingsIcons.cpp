/*
 * Defines the icon set, whose constructor loads the settings page's SVG icon from the Qt
 * resources.
 */
#include "palette_settings_gui/impl/PaletteSettingsIcons.h"

#include "qtaux_gui/IconSet.h"

OC_ICON_SET_INSTANCE(palette_settings_impl::PaletteSettingsIcons, palette_settings)

namespace palette_settings_impl {

PaletteSettingsIcons::PaletteSettingsIcons()
{
    m_paletteSettingsIcon.load(QStringLiteral(":/palette_settings/palette-settings-icon.svg"));
}

} // namespace palette_settings_impl
