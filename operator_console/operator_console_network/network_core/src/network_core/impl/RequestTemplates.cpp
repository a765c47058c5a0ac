#include "network_core/impl/RequestTemplates.h"

#include "qtaux_network/network/UrlPathSegment.h"
#include "qtaux_network/tls/ResumingTlsConfiguration.h"

#include <QDebug>
#include <QUrl>

namespace network_core_impl {

RequestTemplates::RequestTemplates(const ChatWebConfig& chatWebConfig, const QString& accountName,
                                   bool useHttpsUrls)
    : m_chatWebConfig(chatWebConfig)
    , m_accountName(accountName)
    , m_useHttpsUrls(useHttpsUrls)
{
}

QString RequestTemplates::accountPath(const QString& route) const
{
    return QLatin1Char('/') + route + QLatin1Char('/') + UrlPathSegment::encode(m_accountName)
        + QStringLiteral("/operator");
}

NetworkProfileUrlConfig RequestTemplates::cmdUrlConfig() const
{
    return m_useHttpsUrls ? m_chatWebConfig.httpsCmdUrlConfig() : m_chatWebConfig.httpCmdUrlConfig();
}

NetworkProfileUrlConfig RequestTemplates::jsUrlConfig() const
{
    return m_useHttpsUrls ? m_chatWebConfig.httpsJsUrlConfig() : m_chatWebConfig.httpJsUrlConfig();
}

QNetworkRequest RequestTemplates::jsStreamRequestTemplate() const
{
    QNetworkRequest request = requestTemplate(jsUrlConfig(), accountPath(QStringLiteral("jsstream")),
                                              "m_chatWebConfig.isEmpty()");
    // Qt serves the requests to one server through one connection object. The
    // stream has one of its own, which goes when the stream ends, so that each
    // new stream starts on a new object with a TLS context of its own, while
    // the other requests' object stays (onKeptConnectionObject). A peer name of
    // its own gives the stream its object. The name is the one the certificate
    // is checked against anyway, in capitals, which the check and the server
    // name sent ignore.
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, 0);
    if (request.url().scheme() == QLatin1String("https")) {
        const QString peerName = request.peerVerifyName().isEmpty() ? request.url().host() : request.peerVerifyName();
        request.setPeerVerifyName(peerName.toUpper());
    }
    return request;
}

QNetworkRequest RequestTemplates::commandRequestTemplate() const
{
    return onKeptConnectionObject(
        requestTemplate(cmdUrlConfig(), accountPath(QStringLiteral("command")), "m_chatWebConfig.isEmpty()"));
}

QNetworkRequest RequestTemplates::pollRequestTemplate() const
{
    return onKeptConnectionObject(
        requestTemplate(cmdUrlConfig(), accountPath(QStringLiteral("poll")), "chatWebConfig.isEmpty()"));
}

QNetworkRequest RequestTemplates::fileTransferRequestTemplate() const
{
    return onKeptConnectionObject(
        requestTemplate(cmdUrlConfig(), QStringLiteral("/file-transfer/upload"), "m_chatWebConfig.isEmpty()"));
}

QNetworkRequest RequestTemplates::onKeptConnectionObject(QNetworkRequest request)
{
    // Each request has a connection of its own, which the server closes. The
    // connection object that Qt keeps for them keeps its TLS context, so the
    // CA set is not set up again for every request (a quarter of the network
    // thread's time a request), and the session of the last checked handshake,
    // which the next connection resumes where the server agrees over TLS 1.2
    // (about half of the network thread's instructions a request: the server's
    // certificate is not decoded and checked again); over TLS 1.3 each makes a
    // full handshake (resumingTlsConfiguration). The context holds that
    // session only (TlsSessionStoreLimit).
    if (request.url().scheme() == QLatin1String("https"))
        request.setSslConfiguration(resumingTlsConfiguration());
    return request;
}

QNetworkRequest RequestTemplates::requestTemplate(const NetworkProfileUrlConfig& urlConfig, const QString& path,
                                                  const char* nullConfigMessage) const
{
    if (m_chatWebConfig.isNull()) {
        qCritical() << nullConfigMessage;
        return QNetworkRequest();
    }
    const bool https = urlConfig.isSslSecured();
    QString urlText = https ? QStringLiteral("https://") : QStringLiteral("http://");
    urlText += urlConfig.address();
    if (urlConfig.port() != (https ? 443 : 80))
        urlText += QLatin1Char(':') + QString::number(urlConfig.port());
    urlText += urlConfig.pathPrefix() + path;

    QNetworkRequest request(QUrl(urlText, QUrl::TolerantMode));
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    request.setRawHeader("Cache-Control", "no-cache");
    if (!urlConfig.hostHeader().isEmpty()) {
        request.setRawHeader("Host", urlConfig.hostHeader().toUtf8());
        // The certificate names the host, not the address it is reached at.
        if (https)
            request.setPeerVerifyName(QUrl(QStringLiteral("https://") + urlConfig.hostHeader()).host());
    }
    return request;
}

} // namespace network_core_impl
