/*
 * Turns the proxy source's number into a name for display or logs, and checks numbers that come
 * from outside.
 */
#include "config/NetworkProxySettingsSource.h"

#include <QDebug>

QString NetworkProxySettingsSource::name() const
{
    switch (m_value) {
    case SystemProxySettings: return QStringLiteral("SystemProxySettings");
    case DoNotUseProxy: return QStringLiteral("DoNotUseProxy");
    case CustomProxySettings: return QStringLiteral("CustomProxySettings");
    }
    // Reached when the constructor was given a number outside 0 to 2: a value of 7 is logged and
    // returned as "7".
    qCritical() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}

NetworkProxySettingsSource NetworkProxySettingsSource::fromInt(int value)
{
    switch (value) {
    case SystemProxySettings:
    case DoNotUseProxy:
    case CustomProxySettings: return NetworkProxySettingsSource(value);
    }
    qCritical() << "Unexpected intValue:" << value;
    return NetworkProxySettingsSource(SystemProxySettings);
}
