/*
 * A click writes the new check state into the profile's palette, and every profile update reads
 * the mark back from there, so the profile decides what is shown.
 */
#include "core_actions/impl/ToggleDarkModeAction.h"

#include "application_config_core/Profile.h"
#include "core_actions/impl/CoreActionsPhrases.h"
#include "palette_settings/PaletteConfig.h"

namespace core_actions_impl {

ToggleDarkModeAction::ToggleDarkModeAction(Profile* profile, QObject* parent)
    : QAction(CoreActionsPhrases::darkMode(), parent)
    , m_profile(profile)
{
    setCheckable(true);
    // Bound to triggered, not toggled: setChecked() in adjust() emits only toggled, so refreshing
    // the mark does not write to the profile again.
    connect(this, &QAction::triggered, this, &ToggleDarkModeAction::onTriggered);
    connect(m_profile, &Profile::profileUpdated, this, [this] { adjust(); });
    adjust();
}

void ToggleDarkModeAction::adjust()
{
    setChecked(PaletteConfig::getFrom(m_profile).isDarkMode());
}

void ToggleDarkModeAction::onTriggered(bool checked)
{
    PaletteConfig paletteConfig = PaletteConfig::getFrom(m_profile);
    paletteConfig.setMode(false);
    paletteConfig.setDarkMode(checked);
    paletteConfig.saveTo(m_profile);
}

} // namespace core_actions_impl
