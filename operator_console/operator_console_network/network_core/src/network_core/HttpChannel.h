#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QStringList>

class QTimer;

namespace network_core_impl {

class HttpChannelStateMachine;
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
    void restart();
    void stop();
    HttpChannelStateMachine* stateMachine() const { return m_httpChannelState; }

signals:
    void jsCommands(const QStringList& jsCommands);

private slots:
    void poll();
    void onHttpCommandSenderFinished(const QByteArray& data, QNetworkReply::NetworkError error);
    void onJsStreamPingFromServer();
    void onJsCommands(const QStringList& jsCommands);
    void onJsStreamFailed(JsStream* stream);
    void onHttpChannelStateTransited();
    void onFailureTimerTimeout();

private:
    void startStream();
    void dropStream();
    bool isPolling() const;

    NetworkImpl* m_network;
    HttpChannelStateMachine* m_httpChannelState;
    JsStream* m_jsStream = nullptr;
    QTimer* m_pollTimer;
    QTimer* m_failureTimer;
};

} // namespace network_core_impl
