/*
 * Ties the diagnostics section to its two stored keys through a field table and looks for the
 * diagnostics switch among the program's arguments.
 */
#include "config/DiagnosticsConfig.h"

#include <QCoreApplication>

DiagnosticsConfig::DiagnosticsConfig()
    : FieldConfigSection(QStringLiteral("diagnostics"))
{
    // An empty tree holds no keys, so both members, which have no initializers in the class, take
    // the table's defaults.
    fromOpts(Opts());
}

const QString& DiagnosticsConfig::staticClassName()
{
    static const QString name = QStringLiteral("DiagnosticsConfig");
    return name;
}

const SectionFields<DiagnosticsConfig>& DiagnosticsConfig::fields()
{
    static const SectionFields<DiagnosticsConfig> table =
        SectionFields<DiagnosticsConfig>()
            .add("m_isDiagnosticToolsEnabled", &DiagnosticsConfig::m_isDiagnosticToolsEnabled, false)
            .add("m_applicationLoggerConfig", &DiagnosticsConfig::m_applicationLoggerConfig);
    return table;
}

bool DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven()
{
    // QCoreApplication::arguments() needs the application object to exist;
    // isDiagnosticsCommandLineOptionIn works without it.
    return isDiagnosticsCommandLineOptionIn(QCoreApplication::arguments());
}

bool DiagnosticsConfig::isDiagnosticsCommandLineOptionIn(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--diagnostics"));
}
