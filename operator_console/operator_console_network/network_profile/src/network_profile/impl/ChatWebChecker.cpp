/*
 * Probes one chat web with a single HTTPS GET and reports it as revived if the reply is the
 * expected image. check() builds the URL from the secure command endpoint, connects the finished
 * signal and hands the reply to the base class, which applies the timeout and the size bound. Only
 * success is signalled: on failure the chat web simply stays as it was for the next round.
 */
#include "network_profile/impl/ChatWebChecker.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/network/UrlPathSegment.h"
#include "network_profile/NetworkProfileNeeds.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QtEndian>

namespace network_profile_impl {

ChatWebChecker::ChatWebChecker(const ChatWebConfig &chatWebConfig, NetworkProfileNeeds *needs)
    : NetworkReplyHandler(nullptr)
    , m_chatWebConfig(chatWebConfig)
    , m_needs(needs)
{
}

void ChatWebChecker::check()
{
    // The check carries the connection id, so it goes over TLS like every such request.
    const NetworkProfileUrlConfig urlConfig = m_chatWebConfig.httpsCmdUrlConfig();
    QString text = QStringLiteral("https://") + urlConfig.address();
    // Port 443 is implied by https and left out; 8443, for example, adds ":8443" after the
    // address.
    if (urlConfig.port() != 443)
        text += QLatin1Char(':') + QString::number(urlConfig.port());
    text += urlConfig.pathPrefix() + QStringLiteral("/check/") + UrlPathSegment::encode(m_needs->accountName())
        + QStringLiteral("/operator");
    QUrl url(text, QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("connection-id"), m_needs->connectionId());
    // The current time in milliseconds makes the URL differ between checks, which together with
    // the no-cache header keeps an old cached reply from passing as a sign of life.
    query.addQueryItem(QStringLiteral("time"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setRawHeader("Connection", "close");
    request.setRawHeader("Pragma", "no-cache");
    // The host header may include a port. Parsing it as a URL takes the bare host name for
    // certificate verification, so "name:8443" is verified as "name".
    if (!urlConfig.hostHeader().isEmpty()) {
        request.setRawHeader("Host", urlConfig.hostHeader().toLatin1());
        // The certificate names the host, not the address it is reached at.
        request.setPeerVerifyName(QUrl(QStringLiteral("https://") + urlConfig.hostHeader()).host());
    }
    LoggedNetworkAccessManager::setNetworkRequestId(request);
    // Connected before the request is handed over, so that no report can be missed.
    connect(this, &NetworkReplyHandler::finished, this, &ChatWebChecker::onFinished);
    startAndDeleteLater(m_needs->networkAccessManager()->get(request), DefaultTimeoutMillis, maxReplyBytes);
}

void ChatWebChecker::onFinished(const QByteArray &data, QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::NoError)
        return;
    // A GIF starts with a 6-byte signature, followed by width and height as 16-bit little-endian
    // numbers at offsets 6 and 8, hence at least 10 bytes. The bytes 01 00 01 00 there read as 1 x
    // 1.
    if (data.size() >= 10 && data.startsWith("GIF89a")) {
        const quint16 width = qFromLittleEndian<quint16>(data.constData() + 6);
        const quint16 height = qFromLittleEndian<quint16>(data.constData() + 8);
        if (width == 1 && height == 1)
            emit chatWebRevived(m_chatWebConfig.chatWebId());
        // A well-formed image of another size is no sign of life, yet it is not logged as an
        // invalid response either.
        return;
    }
    qCritical() << "Invalid response: [pre]" << QString::fromUtf8(data) << "[/pre]";
}

} // namespace network_profile_impl
