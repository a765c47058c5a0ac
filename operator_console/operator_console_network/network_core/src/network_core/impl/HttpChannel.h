#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTimer;

namespace network_core_impl {

class HttpChannelStateMachine;
class HttpCommandSender;
class JsStream;
class NetworkImpl;

// The two-way link to the selected chat server. Downstream it keeps one event
// stream open and polls when the stream is late or fails; whatever script
// calls arrive it passes on through jsCommands. Upstream it sends network
// units in command requests. Its state machine decides which of these run.
class HttpChannel : public QObject
{
    Q_OBJECT

public:
    HttpChannel(NetworkImpl* network, QObject* parent);
    ~HttpChannel() override;

    // All units in one command request.
    void send(const QStringList& unitStrings);
    void sendUnit(const QString& unitString);
    // Like send, for units among which are data frames. The server takes
    // the frames of one request in their order, but requests on several
    // connections in any order: so only one such request is out at a time,
    // and the caller holds further frames until dataFramesRequestFinished.
    void sendDataFrames(const QStringList& unitStrings);
    bool isDataFramesRequestPending() const { return !m_dataFramesRequest.isNull(); }
    // A new connection: the pending request's frames are gone with the old
    // one, so the request is given up and its answer holds nothing back.
    void forgetDataFramesRequest();
    void restart();
    void stop();
    HttpChannelStateMachine* stateMachine() const { return m_httpChannelState; }

signals:
    void jsCommands(const QStringList& jsCommands);
    // The request of sendDataFrames was answered (delivered), or it failed
    // or timed out.
    void dataFramesRequestFinished(bool delivered);

private slots:
    void poll();
    void onHttpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void onDataFramesRequestFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void onJsStreamPingFromServer();
    void onJsCommands(const QStringList& jsCommands);
    void onJsStreamFailed(JsStream* stream);
    void onHttpChannelStateTransited();
    void onFailureTimerTimeout();

private:
    HttpCommandSender* startCommandRequest(const QStringList& unitStrings);
    void startStream();
    void dropStream();
    // Neither Idle nor Fail.
    bool isRunning() const;
    bool isPolling() const;
    // On entering Idle or Fail: the answers of requests still on their way
    // no longer reach the channel.
    void cutOffRequestsInFlight();

    NetworkImpl* m_network;
    HttpChannelStateMachine* m_httpChannelState;
    JsStream* m_jsStream = nullptr;
    QTimer* m_pollTimer;
    QTimer* m_failureTimer;
    QPointer<HttpCommandSender> m_dataFramesRequest;
};

} // namespace network_core_impl
