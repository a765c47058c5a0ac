#include "palette_settings_gui/impl/PaletteSettingsIcons.h"

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void palette_settings_registerResources()
{
    Q_INIT_RESOURCE(palette_settings);
}

namespace palette_settings_impl {

const PaletteSettingsIcons& PaletteSettingsIcons::instance()
{
    static const PaletteSettingsIcons icons;
    return icons;
}

PaletteSettingsIcons::PaletteSettingsIcons()
{
    palette_settings_registerResources();
    m_paletteSettingsIcon.load(QStringLiteral(":/palette_settings/palette-settings-icon.svg"));
}

} // namespace palette_settings_impl
