/*
 * Finds, filters and orders profiles in lists of plain pointers. Lookup goes through
 * profileByName, which takeProfileByName extends by removing the match from the caller's list;
 * profilesInOrder uses that on a copy of its input, so the list passed in stays unchanged.
 */
#include "application_config_core/ProfileList.h"

#include "application_config_core/Profile.h"

#include <algorithm>
#include <iterator>

Profile* profileByName(const QList<Profile*>& profiles, const QString& profileName)
{
    for (Profile* profile : profiles) {
        if (profile->profileName().compare(profileName, Qt::CaseInsensitive) == 0)
            return profile;
    }
    return nullptr;
}

Profile* takeProfileByName(QList<Profile*>* profiles, const QString& profileName)
{
    Profile* profile = profileByName(*profiles, profileName);
    if (profile != nullptr)
        profiles->removeOne(profile);
    return profile;
}

QList<Profile*> activeProfilesOf(const QList<Profile*>& profiles)
{
    QList<Profile*> active;
    std::copy_if(profiles.cbegin(), profiles.cend(), std::back_inserter(active),
                 [](const Profile* profile) { return profile->isActive(); });
    return active;
}

QList<Profile*> inactiveProfilesOf(const QList<Profile*>& profiles)
{
    QList<Profile*> inactive;
    std::copy_if(profiles.cbegin(), profiles.cend(), std::back_inserter(inactive),
                 [](const Profile* profile) { return !profile->isActive(); });
    return inactive;
}

QList<Profile*> profilesInOrder(const QList<Profile*>& profiles, const QStringList& profileNames)
{
    QList<Profile*> sorted = profiles;
    std::sort(sorted.begin(), sorted.end(),
              [](const Profile* a, const Profile* b) { return a->profileName() < b->profileName(); });
    QList<Profile*> ordered;
    // Each match leaves the sorted copy, so a repeated or unknown name adds nothing. Profiles b,
    // A, c with the names "C", "b" sort to A, b, c; c and b are taken in turn, and the result is
    // c, b, A.
    for (const QString& profileName : profileNames) {
        if (Profile* profile = takeProfileByName(&sorted, profileName))
            ordered.append(profile);
    }
    return ordered + sorted;
}
