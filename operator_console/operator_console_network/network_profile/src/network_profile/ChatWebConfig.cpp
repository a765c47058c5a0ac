/*
 * Holds what is known about one chat server: its id, two numbers and four address settings, a
 * command and a JS one for both http and https. The constructor copies them in and marks the
 * object as not null, and hasSecureAddresses then tells whether the https pair can be used.
 */
#include "network_profile/ChatWebConfig.h"

#include "qtaux_core/prime/ToStringHelper.h"

ChatWebConfig::ChatWebConfig(const QString &chatWebId, int metric, int lbf,
                             const NetworkProfileUrlConfig &httpCmdUrlConfig,
                             const NetworkProfileUrlConfig &httpJsUrlConfig,
                             const NetworkProfileUrlConfig &httpsCmdUrlConfig,
                             const NetworkProfileUrlConfig &httpsJsUrlConfig)
    : m_isNull(false)
    , m_chatWebId(chatWebId)
    , m_metric(metric)
    , m_lbf(lbf)
    , m_httpCmdUrlConfig(httpCmdUrlConfig)
    , m_httpJsUrlConfig(httpJsUrlConfig)
    , m_httpsCmdUrlConfig(httpsCmdUrlConfig)
    , m_httpsJsUrlConfig(httpsJsUrlConfig)
{
}

// Both https settings must pass, since one without the other is not enough: a good command address
// with an empty JS address gives false. The http pair is not looked at.
bool ChatWebConfig::hasSecureAddresses() const
{
    // Being in an https field proves nothing by itself, so the setting must exist, have an address
    // and be marked as SSL secured.
    const auto isSecure = [](const NetworkProfileUrlConfig &urlConfig) {
        return !urlConfig.isNull() && !urlConfig.address().isEmpty() && urlConfig.isSslSecured();
    };
    return !m_isNull && isSecure(m_httpsCmdUrlConfig) && isSecure(m_httpsJsUrlConfig);
}

// Prints the http settings too, so a log shows them even when hasSecureAddresses is false.
QString ChatWebConfig::toString() const
{
    ToStringHelper helper(QStringLiteral("ChatWebConfig"));
    helper.add(QStringLiteral("m_isNull"), m_isNull);
    helper.add(QStringLiteral("m_chatWebId"), m_chatWebId);
    helper.add(QStringLiteral("m_metric"), m_metric);
    helper.add(QStringLiteral("m_lbf"), m_lbf);
    helper.add(QStringLiteral("m_httpCmdUrlConfig"), m_httpCmdUrlConfig.toString());
    helper.add(QStringLiteral("m_httpJsUrlConfig"), m_httpJsUrlConfig.toString());
    helper.add(QStringLiteral("m_httpsCmdUrlConfig"), m_httpsCmdUrlConfig.toString());
    helper.add(QStringLiteral("m_httpsJsUrlConfig"), m_httpsJsUrlConfig.toString());
    return helper.toString();
}
