#pragma once

#include "qtaux_core/prime/Version.h"

#include <QMap>
#include <QString>

// What the live-update service checks for: the program, its version and
// platform, the update service's address, the extra request parameters and
// the two intervals. A default-built record is null.
class LiveUpdateConfig
{
public:
    LiveUpdateConfig() = default;
    LiveUpdateConfig(const QString& applicationName, const Version& applicationVersion,
                     const QString& applicationTargetPlatformId, const QString& liveUpdateServerPath,
                     const QMap<QString, QString>& optionalRequestParams, int checkUpdateIntervalInSeconds,
                     int showUpdateAvailableIntervalInSeconds);

    bool isNull() const { return m_isNull; }
    const QString& applicationName() const { return m_applicationName; }
    const Version& applicationVersion() const { return m_applicationVersion; }
    const QString& applicationTargetPlatformId() const { return m_applicationTargetPlatformId; }
    const QString& liveUpdateServerPath() const { return m_liveUpdateServerPath; }
    const QMap<QString, QString>& optionalRequestParams() const { return m_optionalRequestParams; }
    int checkUpdateIntervalInSeconds() const { return m_checkUpdateIntervalInSeconds; }
    int showUpdateAvailableIntervalInSeconds() const { return m_showUpdateAvailableIntervalInSeconds; }

    // Equal but perhaps for the optional request parameters: the same
    // program, server and intervals.
    bool hasSameCheckSettings(const LiveUpdateConfig& other) const;

    QString toString() const;

    bool operator==(const LiveUpdateConfig& other) const = default;

private:
    bool m_isNull = true;
    QString m_applicationName;
    Version m_applicationVersion;
    QString m_applicationTargetPlatformId;
    QString m_liveUpdateServerPath;
    QMap<QString, QString> m_optionalRequestParams;
    int m_checkUpdateIntervalInSeconds = 0;
    int m_showUpdateAvailableIntervalInSeconds = 0;
};
