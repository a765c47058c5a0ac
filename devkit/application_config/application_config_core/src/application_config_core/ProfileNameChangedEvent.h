#pragma once

#include <QMetaType>
#include <QString>

class Profile;

// A profile got a new name; the profile already carries it.
class ProfileNameChangedEvent
{
public:
    ProfileNameChangedEvent() = default;
    ProfileNameChangedEvent(Profile* profile, const QString& oldProfileName);

    Profile* profile() const { return m_profile; }
    const QString& oldProfileName() const { return m_oldProfileName; }

private:
    Profile* m_profile = nullptr;
    QString m_oldProfileName;
};

Q_DECLARE_METATYPE(ProfileNameChangedEvent)
