#pragma once

#include "network_profile/NetworkProfileUrlConfig.h"

#include <QString>

// One chat web (chat server) as the dispatch servers describe it.
class ChatWebConfig
{
public:
    ChatWebConfig() = default;
    ChatWebConfig(const QString &chatWebId, int metric, int lbf,
                  const NetworkProfileUrlConfig &httpCmdUrlConfig,
                  const NetworkProfileUrlConfig &httpJsUrlConfig,
                  const NetworkProfileUrlConfig &httpsCmdUrlConfig,
                  const NetworkProfileUrlConfig &httpsJsUrlConfig);

    bool isNull() const { return m_isNull; }
    QString chatWebId() const { return m_chatWebId; }
    int metric() const { return m_metric; }
    int lbf() const { return m_lbf; }
    NetworkProfileUrlConfig httpCmdUrlConfig() const { return m_httpCmdUrlConfig; }
    NetworkProfileUrlConfig httpJsUrlConfig() const { return m_httpJsUrlConfig; }
    NetworkProfileUrlConfig httpsCmdUrlConfig() const { return m_httpsCmdUrlConfig; }
    NetworkProfileUrlConfig httpsJsUrlConfig() const { return m_httpsJsUrlConfig; }
    // Both secure endpoints, commands and event stream, name an address to
    // reach over TLS: only such a chat web is ever used.
    bool hasSecureAddresses() const;

    QString toString() const;

    bool operator==(const ChatWebConfig &other) const = default;

private:
    bool m_isNull = true;
    QString m_chatWebId;
    int m_metric = 0;
    int m_lbf = 0;
    NetworkProfileUrlConfig m_httpCmdUrlConfig;
    NetworkProfileUrlConfig m_httpJsUrlConfig;
    NetworkProfileUrlConfig m_httpsCmdUrlConfig;
    NetworkProfileUrlConfig m_httpsJsUrlConfig;
};
