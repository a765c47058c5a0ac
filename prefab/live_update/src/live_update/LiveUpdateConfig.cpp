/*
 * Builds, compares and prints the settings record of the update service. Equality comes from the
 * defaulted operator in the class, so it covers the null flag as well as the values.
 */
#include "live_update/LiveUpdateConfig.h"

#include <QStringList>

// The one constructor that clears the null flag. A record built here from empty strings and zero
// intervals is still not null, and so never equals a default-built one.
LiveUpdateConfig::LiveUpdateConfig(const QString& applicationName, const Version& applicationVersion,
                                   const QString& applicationTargetPlatformId, const QString& liveUpdateServerPath,
                                   const QMap<QString, QString>& optionalRequestParams,
                                   int checkUpdateIntervalInSeconds, int showUpdateAvailableIntervalInSeconds)
    : m_isNull(false)
    , m_applicationName(applicationName)
    , m_applicationVersion(applicationVersion)
    , m_applicationTargetPlatformId(applicationTargetPlatformId)
    , m_liveUpdateServerPath(liveUpdateServerPath)
    , m_optionalRequestParams(optionalRequestParams)
    , m_checkUpdateIntervalInSeconds(checkUpdateIntervalInSeconds)
    , m_showUpdateAvailableIntervalInSeconds(showUpdateAvailableIntervalInSeconds)
{
}

bool LiveUpdateConfig::hasSameCheckSettings(const LiveUpdateConfig& other) const
{
    // Comparing a copy that has taken over the other's parameters leaves out just that field; a
    // field added to the class later is compared without a change here.
    LiveUpdateConfig withOtherParams = *this;
    withOtherParams.m_optionalRequestParams = other.m_optionalRequestParams;
    return withOtherParams == other;
}

QString LiveUpdateConfig::toString() const
{
    // A null record holds only default values, so none are printed.
    if (m_isNull)
        return QStringLiteral("LiveUpdateConfig[Null]");
    // The request parameters name accounts; only their keys are shown.
    return QStringLiteral("LiveUpdateConfig[applicationName=%1, applicationVersion=%2, "
                          "applicationTargetPlatformId=%3, liveUpdateServerPath=%4, optionalRequestParams=%5, "
                          "checkUpdateIntervalInSeconds=%6, showUpdateAvailableIntervalInSeconds=%7]")
        .arg(m_applicationName, m_applicationVersion.toFullString(), m_applicationTargetPlatformId,
             m_liveUpdateServerPath, QStringList(m_optionalRequestParams.keys()).join(QLatin1Char(',')))
        .arg(m_checkUpdateIntervalInSeconds)
        .arg(m_showUpdateAvailableIntervalInSeconds);
}
