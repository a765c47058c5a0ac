/*
 * Fetches the pending script calls with one GET and hands them on as a single list. The reply
 * arrives through the base class's finished() signal, is cut into calls by HttpChannelUtil, and is
 * shortened at the end-of-poll call before jsCommands() is emitted.
 */
#include "network_core/impl/HttpPoller.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/NetworkCoreLog.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/RequestTemplates.h"
#include "qtaux_core/prime/DebugText.h"

#include <QDebug>

namespace network_core_impl {

HttpPoller::HttpPoller(NetworkImpl* network, QObject* parent)
    : NetworkReplyHandler(parent)
    , m_network(network)
{
}

void HttpPoller::sendHttpRequestAndDeleteLater()
{
    QNetworkRequest request = m_network->requestTemplates().pollRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready";
        // No request, so no reply will end this poller.
        deleteLater();
        return;
    }
    QUrl url = request.url();
    url.setQuery(m_network->connectionQuery(true));
    request.setUrl(url);
    LoggedNetworkAccessManager::setNetworkRequestId(request);
    startAndDeleteLater(m_network->networkAccessManager()->get(request), DefaultTimeoutMillis, maxReplyBytes);
    connect(this, &NetworkReplyHandler::finished, this, &HttpPoller::onFinished);
}

void HttpPoller::onFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    // A failed poll emits no jsCommands(); its outcome shows only in finished().
    if (error != QNetworkReply::NoError)
        return;
    QString text = QString::fromUtf8(data);
    QStringList calls;
    // What follows the last complete chunk belongs to no call and is ignored.
    HttpChannelUtil::takeJavaScriptCommands(text, calls);
    QTAUX_DEBUG_TEXT(*QLoggingCategory::defaultCategory(), receivedCallsText(calls.size()));
    emit jsCommands(callsBeforePollComplete(calls));
}

// For the calls "top.frame(a)", "top.pollComplete()", "top.frame(b)" the result is the first
// alone, and the third is logged. Without an end-of-poll call the whole list is returned, with no
// log line.
QStringList HttpPoller::callsBeforePollComplete(const QStringList& jsCommands)
{
    QStringList calls;
    for (qsizetype i = 0; i < jsCommands.size(); ++i) {
        if (!jsCommands.at(i).startsWith(QLatin1String("top.pollComplete("))) {
            calls.append(jsCommands.at(i));
            continue;
        }
        // Only the call directly after the end is logged; later ones are dropped with it.
        if (i + 1 < jsCommands.size())
            qCritical().noquote() << "The jsCommand encountered after \"top.pollComplete(\":"
                                  << jsCommands.at(i + 1) + QLatin1Char('.');
        break;
    }
    return calls;
}

} // namespace network_core_impl
