#pragma once

#include "network_profile/ChatWebConfig.h"

#include <QNetworkRequest>
#include <QString>

namespace network_core_impl {

// The base requests of the chat-server protocol for the chat server, account
// and URL set of the moment: URL up to the path and the fixed headers. A null
// chat server gives requests with an empty URL.
class RequestTemplates
{
public:
    RequestTemplates(const ChatWebConfig& chatWebConfig, const QString& accountName, bool useHttpsUrls);

    QNetworkRequest jsStreamRequestTemplate() const;
    QNetworkRequest commandRequestTemplate() const;
    QNetworkRequest pollRequestTemplate() const;
    QNetworkRequest fileTransferRequestTemplate() const;

private:
    // "/<route>/<account name>/operator", the account name as one encoded segment.
    QString accountPath(const QString& route) const;
    NetworkProfileUrlConfig cmdUrlConfig() const;
    NetworkProfileUrlConfig jsUrlConfig() const;
    QNetworkRequest requestTemplate(const NetworkProfileUrlConfig& urlConfig, const QString& path,
                                    const char* nullConfigMessage) const;
    // The request with the TLS configuration for the connection object kept
    // for all requests but the event stream.
    static QNetworkRequest onKeptConnectionObject(QNetworkRequest request);

    ChatWebConfig m_chatWebConfig;
    QString m_accountName;
    bool m_useHttpsUrls;
};

} // namespace network_core_impl
