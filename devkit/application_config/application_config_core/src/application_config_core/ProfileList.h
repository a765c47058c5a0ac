#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Profile;

// Selection and order in a list of profiles (the order in which the
// application configuration holds them). Names are matched ignoring letter
// case and sorted with regard to it. None of these owns or deletes a profile.

// The first profile of that name, or null.
Profile* profileByName(const QList<Profile*>& profiles, const QString& profileName);
// The same, taken out of the list.
Profile* takeProfileByName(QList<Profile*>* profiles, const QString& profileName);
QList<Profile*> activeProfilesOf(const QList<Profile*>& profiles);
QList<Profile*> inactiveProfilesOf(const QList<Profile*>& profiles);
// The profiles of the names first, in the names' order, then the others
// sorted by name.
QList<Profile*> profilesInOrder(const QList<Profile*>& profiles, const QStringList& profileNames);
