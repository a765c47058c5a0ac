/*
 * Redirects the configuration folder through the environment, so it has to run before anything
 * looks up its settings path.
 */
#include "BenchmarkHome.h"

#include <QCoreApplication>
#include <QStandardPaths>

BenchmarkHome::BenchmarkHome(const QString& applicationName)
{
    qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("OcBenchmarkOrganization"));
    QCoreApplication::setApplicationName(applicationName);
}
