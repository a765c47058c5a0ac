#pragma once

#include "network_core/impl/AckList.h"
#include "network_core/impl/DataFramePool.h"
#include "network_core/impl/ReceivedDataFrameIds.h"
#include "network_core/impl/RequestTemplates.h"
#include "network_events/Network.h"

#include <QStringList>
#include <QUrlQuery>

class ChatServerNetworkEvent;
class NetworkProfile;

namespace network_core_impl {

class HttpChannel;
class NetworkDiagnosticsImpl;
class NetworkStateMachine;
class NetworkUnit;

// One connection of one login to the chat service: owns the state machine,
// the HTTP channel, the network profile, the access manager and the delivery
// lists, answers every state transition with that state's entry actions and
// turns what the chat server writes into network events.
class NetworkImpl : public Network
{
    Q_OBJECT

public:
    NetworkImpl(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent);

    LoggedNetworkAccessManager* networkAccessManager() override { return m_networkAccessManager; }
    NetworkState networkState() override;
    HttpChannelState httpChannelState() override;
    NetworkDiagnostics* networkDiagnostics() override;
    const QString& connectionId() override { return m_connectionId; }
    bool sendCommandToServer(const NetworkCommand& command) override;
    QNetworkRequest fileTransferRequestTemplate() override;
    int httpChannelStateRemainingMillis() override;

    void connectToChatServer() override;
    void reconnectToChatServer() override;
    void disconnectFromChatServer() override;
    void logout() override;
    void forceLogout() override;

    // One command request of its own, outside the delivery pool; only while
    // logged in.
    void sendImmediateCommandToServer(const NetworkCommand& command);
    // The requests for the chat server, account and URL set of this moment.
    RequestTemplates requestTemplates();
    // "connection-id" and, when asked, "time": the items every chat-server
    // request starts with, in that order.
    QUrlQuery connectionQuery(bool withTime) const;

    NetworkNeeds* needs() const { return m_needs; }
    NetworkProfile* networkProfile() const { return m_networkProfile; }
    NetworkStateMachine* stateMachine() const { return m_networkState; }
    HttpChannel* httpChannel() const { return m_httpChannel; }

    // The operator's password only travels over TLS: without a chat web
    // with secure addresses the network goes offline, the secure flag
    // cleared, and says why (NoSecureChatServerNetworkEvent).
    void reportNoSecureChatWeb();

private slots:
    void onNetworkStateTransited();
    void onHttpChannelJsCommands(const QStringList& jsCommands);
    void onHttpChannelStateChanged();
    void onNetworkInterfacesChanged();
    void processPendingJsCommands();
    void onDataFramesRequestFinished(bool delivered);

private:
    bool isOffline() const;
    void onJsCommand(const QString& jsCommand);
    void onSessionRequired(const QString& jsCommand);
    void onNetworkUnitCall(const QString& jsCommand);
    void handleNetworkUnit(NetworkUnit& unit);
    void handleDataFrame(DataFrame& dataFrame);
    void onBeforeHandleEvent(const ChatServerNetworkEvent& event);
    void onOperatorLoginError(const ChatServerNetworkEvent& event);
    void sendPendingNetworkUnits();
    void switchToNextChatWeb();
    void resetConnection();
    // Tells the listeners which commands went without acknowledgement.
    void reportCommandsNotDelivered(const QList<NetworkCommand>& commands);
    void renewConnectionId();
    void sendLogoutCommand(const NetworkCommand& command);

    NetworkNeeds* m_needs;
    NetworkStateMachine* m_networkState;
    LoggedNetworkAccessManager* m_networkAccessManager;
    NetworkProfile* m_networkProfile;
    HttpChannel* m_httpChannel;
    NetworkDiagnosticsImpl* m_networkDiagnostics;
    QString m_connectionId;
    QStringList m_pendingJsCommands;
    bool m_processingJsCommands = false;
    DataFramePool m_dataFramePool;
    AckList m_acknowledgements;
    ReceivedDataFrameIds m_receivedDataFrameIds;
};

} // namespace network_core_impl
