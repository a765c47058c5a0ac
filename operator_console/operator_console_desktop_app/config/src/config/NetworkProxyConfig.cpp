/*
 * Loads and stores a profile's proxy settings, keeping the password plain in memory and scrambled
 * in the store.
 */
#include "config/NetworkProxyConfig.h"

#include "qtaux_core/misc/PasswordScrambler.h"

NetworkProxyConfig::NetworkProxyConfig()
    : ConfigSectionBase(QStringLiteral("connection"))
{
    fromOpts(Opts());
}

const QString& NetworkProxyConfig::staticClassName()
{
    static const QString name = QStringLiteral("NetworkProxyConfig");
    return name;
}

Opts NetworkProxyConfig::toOpts() const
{
    Opts opts;
    opts.setInt32(QStringLiteral("m_accessType"), m_accessType.value());
    opts.setString(QStringLiteral("m_proxyServerAddress"), m_proxyServerAddress);
    opts.setInt32(QStringLiteral("m_proxyServerPort"), m_proxyServerPort);
    opts.setString(QStringLiteral("m_proxyUserName"), m_proxyUserName);
    // Written whenever the section is stored; unlike the login section, there is no remember flag
    // here.
    opts.setString(QStringLiteral("m_proxyUserPasswd"), scrambleString(m_proxyUserPasswd));
    return opts;
}

// Each missing key resets its member to the default given here. The port is cut to 16 bits, so a
// stored 70000 becomes 4464 (70000 - 65536), and the texts are taken without trimming.
void NetworkProxyConfig::fromOpts(const Opts& opts)
{
    m_accessType = NetworkProxySettingsSource::fromInt(opts.getInt32(QStringLiteral("m_accessType"), 0));
    m_proxyServerAddress = opts.getString(QStringLiteral("m_proxyServerAddress"), QString());
    // The low 16 bits of whatever number is stored.
    m_proxyServerPort = static_cast<quint16>(opts.getInt32(QStringLiteral("m_proxyServerPort"), 0));
    m_proxyUserName = opts.getString(QStringLiteral("m_proxyUserName"), QString());
    m_proxyUserPasswd = unscrambleString(opts.getString(QStringLiteral("m_proxyUserPasswd"), QString()));
}
