#pragma once

#include "application_config_core/ApplicationConfig.h"
#include "qtaux_core/prime/Version.h"

#include <QString>

// The program's settings root: registers the program's own sections (three
// shared by all profiles, ten per profile), reads the stored profiles, and
// carries the application's version and platform name. At every start it
// brings the start-at-login entry in line with the stored switch.
class Config : public ApplicationConfig
{
public:
    // The process-wide instance, made on the first call as a child of the
    // application object (whose organisation and application names must be set).
    static Config* instance();

    explicit Config(QObject* parent);

    const Version& applicationVersion() const { return m_applicationVersion; }
    const QString& platformName() const { return m_platformName; }

private:
    const Version m_applicationVersion;
    const QString m_platformName;
};
