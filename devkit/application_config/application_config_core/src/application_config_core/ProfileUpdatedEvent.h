#pragma once

#include "application_config_core/ConfigSections.h"

#include <QMetaType>

class Profile;

// A change of a profile's sections: the sections before it (a copy) and the
// profile, whose current sections are the new ones.
class ProfileUpdatedEvent
{
public:
    ProfileUpdatedEvent() = default;
    ProfileUpdatedEvent(Profile* profile, const ConfigSections& oldConfigSections);

    Profile* profile() const { return m_profile; }
    const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }
    // The profile's sections at the moment of the call, not at the change.
    const ConfigSections& newConfigSections() const;

private:
    Profile* m_profile = nullptr;
    ConfigSections m_oldConfigSections;
};

Q_DECLARE_METATYPE(ProfileUpdatedEvent)
