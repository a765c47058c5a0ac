/*
 * Opens the windows due at program start, chosen by each profile's autostart setting, with the
 * first profile as the fallback. The registry marks a profile active again as it opens its window.
 */
#include "operator_console_app/impl/StartupProfiles.h"

#include "operator_console_app/impl/MainWindowRegistry.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "config/GeneralConfig.h"

namespace operator_console_app_impl {

void StartupProfiles::open(MainWindowRegistry* registry, ApplicationConfig* config)
{
    const QList<Profile*> profiles = config->profiles();
    for (Profile* profile : profiles) {
        // Must come before open: clearing the flag afterwards would start the deletion of the new
        // window.
        profile->setActive(false);
        if (GeneralConfig::getFrom(profile).autostart())
            registry->open(profile);
    }
    // Without any profile nothing is opened or stored.
    if (!registry->mainWindowList().isEmpty() || profiles.isEmpty())
        return;
    Profile* first = profiles.first();
    registry->open(first);
    GeneralConfig generalConfig = GeneralConfig::getFrom(first);
    generalConfig.setAutostart(true);
    generalConfig.saveTo(first);
}

} // namespace operator_console_app_impl
