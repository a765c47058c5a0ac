/*
 * Holds the profile pointer and a copy of the old name.
 */
#include "application_config_core/ProfileNameChangedEvent.h"

ProfileNameChangedEvent::ProfileNameChangedEvent(Profile* profile, const QString& oldProfileName)
    : m_profile(profile)
    , m_oldProfileName(oldProfileName)
{
}
