#pragma once

#include "application_config_core/ConfigSections.h"

#include <QMetaType>

class ApplicationConfig;

// A change of the common sections: the sections before it (a copy) and the
// application configuration, whose current common sections are the new ones.
class ConfigUpdatedEvent
{
public:
    ConfigUpdatedEvent() = default;
    ConfigUpdatedEvent(ApplicationConfig* applicationConfig, const ConfigSections& oldConfigSections);

    ApplicationConfig* applicationConfig() const { return m_applicationConfig; }
    const ConfigSections& oldConfigSections() const { return m_oldConfigSections; }
    // The common sections at the moment of the call, not at the change.
    const ConfigSections& newConfigSections() const;

private:
    ApplicationConfig* m_applicationConfig = nullptr;
    ConfigSections m_oldConfigSections;
};

Q_DECLARE_METATYPE(ConfigUpdatedEvent)
