/*
 * Sends one text of commands to the chat server, choosing between GET and POST by its length and
 * by whether it holds a login. Both ways carry the same query items; the base class then takes
 * over the reply, its time-out and the deletion of the sender.
 */
#include "network_core/impl/HttpCommandSender.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/impl/DataFrame.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkUnitStringEncoder.h"
#include "network_core/impl/RequestTemplates.h"

#include <QDebug>
#include <QUrlQuery>

namespace network_core_impl {

HttpCommandSender::HttpCommandSender(const QString& commands, NetworkImpl* network, QObject* parent)
    : NetworkReplyHandler(parent)
    , m_commands(commands)
    , m_network(network)
{
}

bool HttpCommandSender::carriesLogin(const QString& commands)
{
    // Encoded units separated by line feeds; a unit is "<frame id> <network string> <checksum>".
    const QStringList units = commands.split(QLatin1Char('\n'));
    for (const QString& encodedUnit : units) {
        QString unit;
        // Section 1 onwards drops the frame id: "7 abc 123" is tested as "abc 123". A unit that
        // does not decode is passed over and the search goes on.
        if (NetworkUnitStringEncoder::decode(encodedUnit, &unit)
            && DataFrame::isOperatorLogin(unit.section(QLatin1Char(' '), 1)))
            return true;
    }
    return false;
}

void HttpCommandSender::sendHttpRequestAndDeleteLater()
{
    QNetworkRequest request = m_network->requestTemplates().commandRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        // No request, so no reply will end this sender.
        deleteLater();
        return;
    }
    QUrlQuery query = m_network->connectionQuery(true);
    query.addQueryItem(QStringLiteral("commands"), m_commands);
    LoggedNetworkAccessManager::setNetworkRequestId(request);

    QNetworkReply* reply = nullptr;
    // Counts the characters before URL encoding: 2047 still go by GET, 2048 by POST.
    if (m_commands.size() <= maxGetCommandsLength && !carriesLogin(m_commands)) {
        QUrl url = request.url();
        url.setQuery(query);
        request.setUrl(url);
        reply = m_network->networkAccessManager()->get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        // The full encoding leaves ASCII only, so toLatin1() loses nothing. The request URL stays
        // without these items.
        reply = m_network->networkAccessManager()->post(request, query.toString(QUrl::FullyEncoded).toLatin1());
    }
    startAndDeleteLater(reply, DefaultTimeoutMillis, maxReplyBytes);
}

} // namespace network_core_impl
