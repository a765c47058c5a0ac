/*
 * Puts off the announcement of changed common sections until the event loop runs. Each request
 * makes its own emitter with its own copy of the old sections, so two saves in a row give two
 * signals with different old states. The emitter has no parent and frees itself.
 */
#include "application_config_core/impl/ConfigUpdatedSignalEmitter.h"

#include "application_config_core/ApplicationConfig.h"

#include <QTimer>

namespace application_config_core_impl {

ConfigUpdatedSignalEmitter::ConfigUpdatedSignalEmitter(ApplicationConfig* applicationConfig,
                                                       const ConfigSections& oldConfigSections)
    : m_applicationConfig(applicationConfig)
    , m_oldConfigSections(oldConfigSections)
{
}

void ConfigUpdatedSignalEmitter::emitConfigUpdated()
{
    ApplicationConfig* applicationConfig = m_applicationConfig.data();
    if (applicationConfig != nullptr) {
        // A type missing from the old copy is represented by its current state.
        const ConfigUpdatedEvent event(
            applicationConfig,
            ConfigSections::united(m_oldConfigSections, applicationConfig->commonConfigSections()));
        emit applicationConfig->configUpdated(event);
    }
    // Reached with or without a signal; an emitter whose configuration is gone would otherwise
    // stay in memory.
    deleteLater();
}

void emitConfigUpdatedLater(ApplicationConfig* applicationConfig, const ConfigSections& oldConfigSections)
{
    auto* emitter = new ConfigUpdatedSignalEmitter(applicationConfig, oldConfigSections);
    QTimer::singleShot(0, emitter, [emitter] { emitter->emitConfigUpdated(); });
}

} // namespace application_config_core_impl
