#pragma once

#include "application_config_core/FieldConfigSection.h"

#include <QStringList>

// Settings shared by all profiles: whether the diagnostic tools are offered,
// and the application logger's configuration in its hexadecimal text form
// (kept as text; the diagnostics configurator decodes it).
class DiagnosticsConfig : public FieldConfigSection<DiagnosticsConfig>
{
public:
    DiagnosticsConfig();

    static const QString& staticClassName();

    // The key table: every member with its option name and default.
    static const SectionFields<DiagnosticsConfig>& fields();

    bool operator==(const DiagnosticsConfig& other) const = default;

    bool isDiagnosticToolsEnabled() const { return m_isDiagnosticToolsEnabled; }
    void setDiagnosticToolsEnabled(bool enabled) { m_isDiagnosticToolsEnabled = enabled; }
    const QString& applicationLoggerConfig() const { return m_applicationLoggerConfig; }
    void setApplicationLoggerConfig(const QString& hexText) { m_applicationLoggerConfig = hexText; }

    // True when one program argument is exactly "--diagnostics" (letter case included).
    static bool isDiagnosticsCommandLineOptionGiven();
    static bool isDiagnosticsCommandLineOptionIn(const QStringList& arguments);

private:
    // Every member is set by the key table (fields) on construction.
    bool m_isDiagnosticToolsEnabled;
    QString m_applicationLoggerConfig;
};
