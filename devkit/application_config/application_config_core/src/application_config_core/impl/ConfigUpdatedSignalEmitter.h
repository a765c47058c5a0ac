#pragma once

#include "application_config_core/ConfigSections.h"

#include <QObject>
#include <QPointer>

class ApplicationConfig;

namespace application_config_core_impl {

// One deferred announcement of a change of the common sections: emits
// ApplicationConfig::configUpdated once control is back in the event loop,
// then deletes itself. Nothing is emitted when the configuration has been
// destroyed meanwhile.
class ConfigUpdatedSignalEmitter : public QObject
{
public:
    ConfigUpdatedSignalEmitter(ApplicationConfig* applicationConfig, const ConfigSections& oldConfigSections);

    void emitConfigUpdated();

private:
    QPointer<ApplicationConfig> m_applicationConfig;
    ConfigSections m_oldConfigSections;
};

// Announces a save of the common sections, which were oldConfigSections before it.
void emitConfigUpdatedLater(ApplicationConfig* applicationConfig, const ConfigSections& oldConfigSections);

} // namespace application_config_core_impl
