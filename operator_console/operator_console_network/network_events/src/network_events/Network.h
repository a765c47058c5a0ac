#pragma once

#include "network_events/HttpChannelState.h"
#include "network_events/NetworkEvent.h"
#include "network_events/NetworkState.h"

#include <QNetworkRequest>
#include <QObject>
#include <QString>

class LoggedNetworkAccessManager;
class NetworkCommand;
class NetworkDiagnostics;
class NetworkNeeds;

// One connection of one login to the live-chat service. Everything it has to
// say goes out through networkEvent; its users drive it through the slots and
// hand it commands. The implementation lives in the network core, which also
// defines the factories.
class Network : public QObject
{
    Q_OBJECT

public:
    static Network* create(NetworkNeeds* needs, QObject* parent);
    // The network takes the needs object as its child.
    static Network* create(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent);

    virtual LoggedNetworkAccessManager* networkAccessManager() = 0;
    virtual NetworkState networkState() = 0;
    virtual HttpChannelState httpChannelState() = 0;
    virtual NetworkDiagnostics* networkDiagnostics() = 0;
    // Empty while offline.
    virtual const QString& connectionId() = 0;
    // Takes the command for delivery and returns true; while offline the
    // command is refused (logged) and false returned, so that the caller can
    // tell the operator. A command taken but dropped unacknowledged later is
    // named by a CommandsNotDeliveredNetworkEvent.
    virtual bool sendCommandToServer(const NetworkCommand& command) = 0;
    virtual QNetworkRequest fileTransferRequestTemplate() = 0;
    // -1 when the channel's state has no time limit.
    virtual int httpChannelStateRemainingMillis() = 0;

    const QString& networkInstanceId() const { return m_networkInstanceId; }
    bool useHttpsUrls() const { return m_useHttpsUrls; }
    // True once the chat server has opened the session on the secure stream
    // and command addresses; false at construction. Cleared when a connection
    // attempt starts choosing a chat server, after that state's
    // NetworkStateChangedNetworkEvent, and before going offline for want of
    // a chat server with secure addresses; going offline otherwise keeps it.
    bool isSslSecured() const { return m_isSslSecured; }

signals:
    void networkEvent(const NetworkEvent& event);

public slots:
    virtual void connectToChatServer() = 0;
    virtual void reconnectToChatServer() = 0;
    virtual void disconnectFromChatServer() = 0;
    virtual void logout() = 0;
    virtual void forceLogout() = 0;

protected:
    Network(const QString& networkInstanceId, bool useHttpsUrls, QObject* parent);

    // Tells apart several networks of one process; part of the connection id.
    QString m_networkInstanceId;
    // Which URL set of the chat server the requests use: https when true.
    bool m_useHttpsUrls;
    bool m_isSslSecured = false;
};
