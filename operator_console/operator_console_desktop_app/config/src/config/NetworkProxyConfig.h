/*
 * Holds the choice of proxy source together with the server, port and account that go with it, and
 * converts them to and from the options form. Unlike the table-driven sections it overrides both
 * conversions itself, so a new member needs handling in toOpts and in fromOpts. The setters change
 * only this object.
 */
#pragma once

#include "application_config_core/ConfigSectionBase.h"
#include "config/NetworkProxySettingsSource.h"

// Settings shared by all profiles: how the program reaches the network
// through a proxy. The password is held plain and stored scrambled.
class NetworkProxyConfig : public ConfigSectionBase<NetworkProxyConfig>
{
public:
    NetworkProxyConfig();

    static const QString& staticClassName();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;

    bool operator==(const NetworkProxyConfig& other) const = default;

    NetworkProxySettingsSource accessType() const { return m_accessType; }
    void setAccessType(NetworkProxySettingsSource accessType) { m_accessType = accessType; }
    const QString& proxyServerAddress() const { return m_proxyServerAddress; }
    void setProxyServerAddress(const QString& address) { m_proxyServerAddress = address; }
    quint16 proxyServerPort() const { return m_proxyServerPort; }
    void setProxyServerPort(quint16 port) { m_proxyServerPort = port; }
    const QString& proxyUserName() const { return m_proxyUserName; }
    void setProxyUserName(const QString& userName) { m_proxyUserName = userName; }
    // The plain password.
    const QString& proxyUserPasswd() const { return m_proxyUserPasswd; }
    void setProxyUserPasswd(const QString& password) { m_proxyUserPasswd = password; }

private:
    // Starts as SystemProxySettings through the default argument of that class's constructor, so
    // it needs no initializer, unlike the port.
    NetworkProxySettingsSource m_accessType;
    QString m_proxyServerAddress;
    quint16 m_proxyServerPort = 0;
    QString m_proxyUserName;
    QString m_proxyUserPasswd;
};
