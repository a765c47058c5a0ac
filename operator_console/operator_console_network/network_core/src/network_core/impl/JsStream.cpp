#include "network_core/impl/JsStream.h"

#include "qtaux_network/network/AvailableBytes.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/HttpCommandSender.h"
#include "network_core/impl/NetworkCoreLog.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkIntervals.h"
#include "network_core/impl/RequestTemplates.h"
#include "qtaux_core/prime/DebugText.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace network_core_impl {

JsStream::JsStream(NetworkImpl* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_pingTimer(new QTimer(this))
{
    qInfo() << "JsStream created.";
    m_pingTimer->setSingleShot(true);
    m_pingTimer->setInterval(networkIntervals().jsStreamFirstPingMillis);
    connect(m_pingTimer, &QTimer::timeout, this, &JsStream::onPingTimeout);
    m_pingTimer->start();
}

JsStream::~JsStream()
{
    qInfo() << "JsStream destroyed.";
    // Acknowledgements still on their way are left to finish (each ends
    // itself, at the latest at its time-out) rather than aborted with the
    // stream: an aborted request could stall the command request queued
    // behind it on the same connection (a logout given just after a ping
    // waited until its time-out). Their outcome no longer concerns anyone.
    const QList<HttpCommandSender*> acks = findChildren<HttpCommandSender*>(Qt::FindDirectChildrenOnly);
    for (HttpCommandSender* ack : acks) {
        ack->disconnect(this);
        ack->setParent(parent());
    }
    if (m_reply) {
        m_reply->disconnect(this);
        delete m_reply;
    }
}

void JsStream::sendRequest()
{
    if (m_reply) {
        qCritical() << "You can call JsStream::sendRequest() only once per JsStream instance";
        return;
    }
    QNetworkRequest request = m_network->requestTemplates().jsStreamRequestTemplate();
    if (request.url().isEmpty()) {
        qCritical() << "NetworkProfile is not ready.";
        return;
    }
    QUrl url = request.url();
    url.setQuery(m_network->connectionQuery(false));
    request.setUrl(url);
    LoggedNetworkAccessManager::setNetworkRequestId(request);
    m_reply = m_network->networkAccessManager()->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &JsStream::onNetworkReplyReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &JsStream::onNetworkReplyFinished);
}

void JsStream::onNetworkReplyReadyRead()
{
    if (!m_reply || m_failed)
        return;
    takeBody(AvailableBytes::read(m_reply));
}

void JsStream::takeBody(const QByteArray& bytes)
{
    m_pieceText.resize(m_decoder.requiredSpace(bytes.size()));
    const QChar* end = m_decoder.appendToBuffer(m_pieceText.data(), bytes);
    m_pieceText.truncate(end - m_pieceText.constData());
    QStringList calls;
    const bool withinLimit = m_chunks.append(m_pieceText, calls);
    // The login's large pieces do not leave their room with the stream.
    if (m_pieceText.capacity() > ScriptChunkBuffer::keptCapacityChars)
        m_pieceText = QString();
    if (!calls.isEmpty())
        onJsCommands(calls);
    if (!withinLimit && m_reply) {
        // A body that never closes its chunk would grow without end: give the
        // stream up like a broken one.
        fail(QStringLiteral("NETWORK_ERROR: unterminated script chunk in the event stream"));
        m_reply->abort();
    }
}

void JsStream::onJsCommands(const QStringList& jsCommands)
{
    QTAUX_DEBUG_TEXT(networkCoreLog(), receivedCallsText(jsCommands.size()));
    const auto isPing = [](const QString& call) { return call.startsWith(QLatin1String("top.ping(")); };
    if (std::none_of(jsCommands.cbegin(), jsCommands.cend(), isPing)) {
        // The usual read: every call is passed on as it came.
        emit this->jsCommands(jsCommands);
        return;
    }
    QStringList calls;
    for (const QString& call : jsCommands) {
        if (!isPing(call)) {
            calls.append(call);
            continue;
        }
        qint64 pingId = 0;
        if (!HttpChannelUtil::extractPingId(call, &pingId)) {
            qCritical().noquote() << "Error happen while ChannelUtil::ExtractPingId(" + call + ", &ackId)";
            continue;
        }
        sendAck(pingId);
        m_pingTimer->setInterval(networkIntervals().jsStreamPingMillis);
        m_pingTimer->start();
        emit pingFromServer();
    }
    if (!calls.isEmpty())
        emit this->jsCommands(calls);
}

void JsStream::sendAck(qint64 pingId)
{
    const QString ack = QStringLiteral("ack(") + QString::number(pingId) + QLatin1Char(')');
    auto* sender = new HttpCommandSender(ack, m_network, this);
    connect(sender, &NetworkReplyHandler::finished, this, &JsStream::httpCommandSenderFinished);
    sender->sendHttpRequestAndDeleteLater();
}

void JsStream::onNetworkReplyFinished()
{
    if (!m_reply)
        return;
    if (m_reply->error() == QNetworkReply::NoError) {
        // The server closed the body: no more calls will come on it, so the
        // channel falls back to polling at once instead of waiting for the
        // ping watchdog.
        fail(QStringLiteral("NETWORK_ERROR: the chat server ended the event stream"));
        return;
    }
    fail(LoggedNetworkAccessManager::networkErrorText(m_reply));
}

void JsStream::fail(const QString& errorText)
{
    if (m_failed)
        return;
    m_failed = true;
    m_pingTimer->stop();
    qCritical().noquote() << errorText;
    emit failed(this);
}

void JsStream::onPingTimeout()
{
    if (m_reply)
        m_reply->abort();
}

} // namespace network_core_impl
