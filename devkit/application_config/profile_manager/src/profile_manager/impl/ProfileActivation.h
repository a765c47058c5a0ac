#pragma once

#include <QString>

class Profile;

namespace profile_manager_impl {

// Opening and closing profiles from the profiles window, decided when the
// change is asked for, not when the menu or box offering it opened: a
// profile gone meanwhile is left alone, and the last open profile stays open.
class ProfileActivation
{
public:
    // True when closing or deleting the profile leaves a profile open: it is
    // closed already, or another one is open. False for null.
    static bool leavesAnOpenProfile(const Profile* profile);
    // Opens or closes the profile of that name; false, changing nothing,
    // when there is no such profile or it is the last open one.
    static bool setActive(const QString& profileName, bool active);
};

} // namespace profile_manager_impl
