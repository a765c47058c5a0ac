/*
 * Pairs a copy of the old sections with a profile pointer, through which the new ones are read
 * live.
 */
#include "application_config_core/ProfileUpdatedEvent.h"

#include "application_config_core/Profile.h"

ProfileUpdatedEvent::ProfileUpdatedEvent(Profile* profile, const ConfigSections& oldConfigSections)
    : m_profile(profile)
    , m_oldConfigSections(oldConfigSections)
{
}

const ConfigSections& ProfileUpdatedEvent::newConfigSections() const
{
    return m_profile->configSections();
}
