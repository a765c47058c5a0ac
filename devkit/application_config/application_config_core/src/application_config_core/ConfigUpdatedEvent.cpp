/*
 * Holds the old sections by value but reaches the new ones through the application pointer, so
 * newConfigSections needs an event built with a non-null application.
 */
#include "application_config_core/ConfigUpdatedEvent.h"

#include "application_config_core/ApplicationConfig.h"

ConfigUpdatedEvent::ConfigUpdatedEvent(ApplicationConfig* applicationConfig, const ConfigSections& oldConfigSections)
    : m_applicationConfig(applicationConfig)
    , m_oldConfigSections(oldConfigSections)
{
}

const ConfigSections& ConfigUpdatedEvent::newConfigSections() const
{
    return m_applicationConfig->commonConfigSections();
}
