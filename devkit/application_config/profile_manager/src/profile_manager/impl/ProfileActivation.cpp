/*
 * Guards the rule that the last open profile is not closed. The row's switch and the menu's open
 * or close entry go through setActive, while the delete box uses the test alone.
 */
#include "profile_manager/impl/ProfileActivation.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileList.h"

#include <QDebug>

namespace profile_manager_impl {

bool ProfileActivation::leavesAnOpenProfile(const Profile* profile)
{
    if (profile == nullptr)
        return false;
    // With one profile open, this is false for that one and true for every closed one.
    return !profile->isActive() || activeProfilesOf(ApplicationConfig::global()->profiles()).size() > 1;
}

bool ProfileActivation::setActive(const QString& profileName, bool active)
{
    Profile* profile = ApplicationConfig::global()->findProfile(profileName);
    if (profile == nullptr) {
        qWarning() << "Profile neither opened nor closed: there is no profile" << profileName;
        return false;
    }
    // Only closing is restricted; opening is refused for a missing profile alone.
    if (!active && !leavesAnOpenProfile(profile)) {
        qWarning() << "Profile not closed: it is the only open one:" << profileName;
        return false;
    }
    profile->setActive(active);
    return true;
}

} // namespace profile_manager_impl
