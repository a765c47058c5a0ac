#include "network_core/impl/HttpChannel.h"

#include "network_core/impl/CommandServletResponse.h"
#include "network_core/impl/HttpChannelStateMachine.h"
#include "network_core/impl/HttpCommandSender.h"
#include "network_core/impl/HttpPoller.h"
#include "network_core/impl/JsStream.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkIntervals.h"
#include "network_core/impl/NetworkUnitStringEncoder.h"
#include "network_profile/NetworkProfile.h"

#include <QDebug>
#include <QTimer>

namespace network_core_impl {

HttpChannel::HttpChannel(NetworkImpl* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_httpChannelState(new HttpChannelStateMachine(this))
    , m_pollTimer(new QTimer(this))
    , m_failureTimer(new QTimer(this))
{
    // First of all listeners: the network core reacts to a transition after
    // the channel has started or dropped what belongs to the new state.
    connect(m_httpChannelState, &HttpChannelStateMachine::stateTransited, this,
            &HttpChannel::onHttpChannelStateTransited);
    m_pollTimer->setInterval(networkIntervals().pollMillis);
    connect(m_pollTimer, &QTimer::timeout, this, &HttpChannel::poll);
    m_failureTimer->setInterval(networkIntervals().channelFailureMillis);
    connect(m_failureTimer, &QTimer::timeout, this, &HttpChannel::onFailureTimerTimeout);
}

HttpChannel::~HttpChannel()
{
    delete m_jsStream;
}

void HttpChannel::send(const QStringList& unitStrings)
{
    if (HttpCommandSender* sender = startCommandRequest(unitStrings))
        sender->sendHttpRequestAndDeleteLater();
}

void HttpChannel::sendDataFrames(const QStringList& unitStrings)
{
    if (isDataFramesRequestPending()) {
        qCritical() << "A request with data frames is still pending.";
        return;
    }
    HttpCommandSender* sender = startCommandRequest(unitStrings);
    if (!sender)
        return;
    // A sender that cannot send deletes itself without a report, which
    // clears the pointer as well.
    m_dataFramesRequest = sender;
    connect(sender, &NetworkReplyHandler::finished, this, &HttpChannel::onDataFramesRequestFinished);
    sender->sendHttpRequestAndDeleteLater();
}

void HttpChannel::forgetDataFramesRequest()
{
    HttpCommandSender* request = m_dataFramesRequest.data();
    m_dataFramesRequest = nullptr;
    if (!request)
        return;
    // Its frames go with the old connection, named undelivered: the request
    // is given up, so that it cannot deliver them later, when the operator
    // already has them back.
    disconnect(request, &NetworkReplyHandler::finished, this, &HttpChannel::onDataFramesRequestFinished);
    request->abort();
}

HttpCommandSender* HttpChannel::startCommandRequest(const QStringList& unitStrings)
{
    if (unitStrings.isEmpty()) {
        qCritical() << "Nothing to send.";
        return nullptr;
    }
    QString commands;
    qsizetype unitsSize = 0;
    for (const QString& unitString : unitStrings)
        unitsSize += unitString.size() + 1;
    // Room for the usual wire forms (acknowledgements and plain commands
    // grow little); others make it grow.
    commands.reserve(unitsSize * 2);
    for (const QString& unitString : unitStrings) {
        if (!commands.isEmpty())
            commands += QLatin1Char('\n');
        NetworkUnitStringEncoder::appendEncoded(commands, unitString);
    }
    auto* sender = new HttpCommandSender(commands, m_network, this);
    connect(sender, &NetworkReplyHandler::finished, this, &HttpChannel::onHttpCommandSenderFinished);
    return sender;
}

void HttpChannel::sendUnit(const QString& unitString)
{
    send(QStringList{unitString});
}

void HttpChannel::restart()
{
    stop();
    m_httpChannelState->setState(HttpChannelState::StreamStart);
}

void HttpChannel::stop()
{
    if (m_httpChannelState->state() != HttpChannelState(HttpChannelState::Idle))
        m_httpChannelState->setState(HttpChannelState::Idle);
}

bool HttpChannel::isRunning() const
{
    const HttpChannelState state = m_httpChannelState->state();
    return state != HttpChannelState(HttpChannelState::Idle) && state != HttpChannelState(HttpChannelState::Fail);
}

void HttpChannel::cutOffRequestsInFlight()
{
    // What a stopped or failed channel still has on its way belongs to the
    // connection that ended, often to a chat server that was left: a late
    // poll answer or stream call would pass for the first word of the next
    // one, and a late command reply would start a stream nobody asked for.
    // The requests are left to finish (a command request may carry the
    // operator's last commands), but their answers reach nobody here. The
    // answer to a request with data frames still tells the network core
    // whether they arrived.
    const QList<HttpPoller*> pollers = findChildren<HttpPoller*>(Qt::FindDirectChildrenOnly);
    for (HttpPoller* poller : pollers)
        disconnect(poller, nullptr, this, nullptr);
    const QList<HttpCommandSender*> senders = findChildren<HttpCommandSender*>(Qt::FindDirectChildrenOnly);
    for (HttpCommandSender* sender : senders)
        disconnect(sender, &NetworkReplyHandler::finished, this, &HttpChannel::onHttpCommandSenderFinished);
    const QList<JsStream*> streams = findChildren<JsStream*>(Qt::FindDirectChildrenOnly);
    for (JsStream* stream : streams)
        disconnect(stream, nullptr, this, nullptr);
}

bool HttpChannel::isPolling() const
{
    const HttpChannelState state = m_httpChannelState->state();
    return state == HttpChannelState(HttpChannelState::StreamAndPoll)
        || state == HttpChannelState(HttpChannelState::Poll);
}

void HttpChannel::onHttpChannelStateTransited()
{
    const HttpChannelState state = m_httpChannelState->state();
    const bool idleOrFail = !isRunning();
    if (idleOrFail)
        cutOffRequestsInFlight();
    if (!idleOrFail && m_network->networkProfile()->selectedChatWebConfig().isNull()) {
        qCritical().noquote() << "BUG: ChatWebConfig is not ready yet while m_httpChannelState is " + state.name();
        m_httpChannelState->setState(HttpChannelState::Fail);
        return;
    }
    if (isPolling()) {
        m_pollTimer->start();
        m_failureTimer->start();
    } else {
        m_pollTimer->stop();
        m_failureTimer->stop();
    }
    switch (state.value()) {
    case HttpChannelState::StreamStart:
        startStream();
        break;
    case HttpChannelState::Stream:
    case HttpChannelState::StreamAndPoll:
        if (!m_jsStream)
            startStream();
        break;
    default:
        dropStream();
        break;
    }
}

void HttpChannel::startStream()
{
    dropStream();
    m_jsStream = new JsStream(m_network, this);
    connect(m_jsStream, &JsStream::jsCommands, this, &HttpChannel::onJsCommands);
    connect(m_jsStream, &JsStream::pingFromServer, this, &HttpChannel::onJsStreamPingFromServer);
    connect(m_jsStream, &JsStream::failed, this, &HttpChannel::onJsStreamFailed);
    connect(m_jsStream, &JsStream::httpCommandSenderFinished, this, &HttpChannel::onHttpCommandSenderFinished);
    m_jsStream->sendRequest();
}

void HttpChannel::dropStream()
{
    if (!m_jsStream)
        return;
    // A stream that is no longer current must not move the channel: its
    // late ping or failure says nothing about the one that replaced it, or
    // about a channel that has stopped. Calls it still delivers while the
    // channel runs are the server's and go on as usual.
    disconnect(m_jsStream, &JsStream::pingFromServer, this, &HttpChannel::onJsStreamPingFromServer);
    disconnect(m_jsStream, &JsStream::failed, this, &HttpChannel::onJsStreamFailed);
    // It goes once control is back in the event loop, since it may be the
    // sender of the signal being handled.
    m_jsStream->deleteLater();
    m_jsStream = nullptr;
}

void HttpChannel::poll()
{
    if (!isPolling()) {
        qCritical().noquote() << "Wrong state: " + m_httpChannelState->state().name();
        return;
    }
    auto* poller = new HttpPoller(m_network, this);
    connect(poller, &HttpPoller::jsCommands, this, &HttpChannel::onJsCommands);
    poller->sendHttpRequestAndDeleteLater();
}

void HttpChannel::onJsCommands(const QStringList& jsCommands)
{
    emit this->jsCommands(jsCommands);
    if (isPolling())
        m_failureTimer->start();
}

void HttpChannel::onJsStreamPingFromServer()
{
    if (m_httpChannelState->state() != HttpChannelState(HttpChannelState::Stream))
        m_httpChannelState->setState(HttpChannelState::Stream);
}

void HttpChannel::onJsStreamFailed(JsStream* stream)
{
    if (stream == m_jsStream) {
        dropStream();
    } else {
        qCritical() << "m_jsStream != sender";
        stream->deleteLater();
    }
    switch (m_httpChannelState->state().value()) {
    case HttpChannelState::StreamStart:
    case HttpChannelState::Stream:
    case HttpChannelState::StreamAndPoll:
        m_httpChannelState->setState(HttpChannelState::Poll);
        break;
    default:
        qCritical().noquote() << "Wrong state: " + m_httpChannelState->state().name();
        break;
    }
}

void HttpChannel::onHttpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error)
{
    if (error != QNetworkReply::NoError)
        return;
    const CommandServletResponse response(data);
    qDebug().noquote() << "commandServletResponse=" + response.toString();
    // Only a running channel renews its stream: a stopped or failed one is
    // started by the network core alone, whatever made the request and
    // whenever its reply comes.
    if (response.isJsStreamReconnectRequired() && isRunning())
        m_httpChannelState->setState(HttpChannelState::StreamStart);
}

void HttpChannel::onDataFramesRequestFinished(const QByteArray&, QNetworkReply::NetworkError error)
{
    m_dataFramesRequest = nullptr;
    emit dataFramesRequestFinished(error == QNetworkReply::NoError);
}

void HttpChannel::onFailureTimerTimeout()
{
    m_httpChannelState->setState(HttpChannelState::Fail);
}

} // namespace network_core_impl
