/*
 * Carries the logger settings from the configuration to the logger, and writes a default back when
 * the stored text decodes to null. Later updates are compared by their old and new diagnostics
 * sections, so a change elsewhere in the configuration does not set the logger again.
 */
#include "operator_console_app/impl/DiagnosticsConfigurator.h"

#include "application_logger/ApplicationLogger.h"
#include "config/Config.h"
#include "config/DiagnosticsConfig.h"

namespace operator_console_app_impl {

DiagnosticsConfigurator::DiagnosticsConfigurator(QObject* parent)
    : QObject(parent)
{
    // Connected before the first configure(), so that a default stored there is already announced
    // to this object.
    connect(Config::instance(), &ApplicationConfig::configUpdated, this, &DiagnosticsConfigurator::onConfigUpdated);
    configure();
}

void DiagnosticsConfigurator::configure()
{
    DiagnosticsConfig diagnosticsConfig = DiagnosticsConfig::getFrom(Config::instance());
    ApplicationLoggerConfig loggerConfig = ApplicationLoggerConfig::fromHexString(
        diagnosticsConfig.applicationLoggerConfig());
    if (loggerConfig.isNull()) {
        loggerConfig = ApplicationLoggerConfig::applicationDefault();
        diagnosticsConfig.setApplicationLoggerConfig(loggerConfig.toHexString());
        // The announced change runs configure again and applies what is stored.
        diagnosticsConfig.saveTo(Config::instance());
    }
    // Runs on both paths, so the default reaches the logger here too.
    ApplicationLogger::instance()->setConfig(loggerConfig);
}

void DiagnosticsConfigurator::onConfigUpdated(const ConfigUpdatedEvent& event)
{
    if (DiagnosticsConfig::getFrom(event.oldConfigSections()) != DiagnosticsConfig::getFrom(event.newConfigSections()))
        configure();
}

} // namespace operator_console_app_impl
