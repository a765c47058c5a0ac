/*
 * Sends a batch of encoded network units to the chat server as one HTTP request. The connection
 * id, the current time and the commands form one query, which travels in the URL of a GET or in
 * the body of a POST. Long batches and those with a login go by POST. The reply is then handed to
 * the base class, which follows it under the default timeout.
 */
#include "network_core/HttpCommandSender.h"

#include "network/LoggedNetworkAccessManager.h"
#include "network_core/NetworkImpl.h"
#include "network_core/RequestTemplates.h"
#include "time/WallClock.h"

#include <QDebug>
#include <QUrlQuery>

namespace network_core_impl {

namespace {

const QLatin1String loginCommandName("OPLOGIN");

} // namespace

HttpCommandSender::HttpCommandSender(const QString& commands, NetworkImpl* network, QObject* parent)
    : NetworkReplyHandler(parent)
    , m_commands(commands)
    , m_network(network)
{
}

bool HttpCommandSender::carriesLogin(const QString& commands)
{
    // An encoded unit is "<frame id>-<command name>-…" (the encoding writes a
    // space as "-" and escapes every other sign); units are separated by line
    // feeds.
    for (QStringView unit : QStringView(commands).split(QLatin1Char('\n'))) {
        // In "12-OPLOGIN-abc" the second word is the command name. Every unit is looked at, since
        // a login need not be the first of its batch.
        const auto words = unit.split(QLatin1Char('-'));
        if (words.size() > 1 && words.at(1) == loginCommandName)
            return true;
    }
    return false;
}

void HttpCommandSender::sendHttpRequestAndDeleteLater()
{
    // Works on a copy, so the URL and header set below do not change the shared template.
    QNetworkRequest request = m_network->requestTemplates().commandRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("connection-id"), m_network->connectionId());
    query.addQueryItem(QStringLiteral("time"), QString::number(WallClock::nowMillis()));
    query.addQueryItem(QStringLiteral("commands"), m_commands);
    LoggedNetworkAccessManager::setNetworkRequestId(request);

    QNetworkReply* reply = nullptr;
    // A login stays out of the request URL whatever its length. The limit is compared with the
    // commands before the query is percent-encoded.
    if (m_commands.size() <= maxGetCommandsLength && !carriesLogin(m_commands)) {
        QUrl url = request.url();
        url.setQuery(query);
        request.setUrl(url);
        reply = m_network->networkAccessManager()->get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        // The fully encoded query is plain ASCII, so toLatin1 loses nothing.
        reply = m_network->networkAccessManager()->post(request, query.toString(QUrl::FullyEncoded).toLatin1());
    }
    startAndDeleteLater(reply, DefaultTimeoutMillis);
}

} // namespace network_core_impl
