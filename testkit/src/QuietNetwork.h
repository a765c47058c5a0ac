#pragma once

#include "network_events/Network.h"

// A Network that connects nowhere: logged in with its stream up, it takes
// every command and sends nothing. Like the network core it is on the chat
// server's https URL set, with no secure session yet. Tests and fuzzing
// harnesses derive from it to record what they need. Users link
// network_events.
class QuietNetwork : public Network
{
public:
    explicit QuietNetwork(QObject* parent = nullptr)
        : Network(QStringLiteral("test"), true, parent)
    {
    }

    LoggedNetworkAccessManager* networkAccessManager() override { return nullptr; }
    NetworkState networkState() override { return NetworkState(NetworkState::LoggedIn); }
    HttpChannelState httpChannelState() override { return HttpChannelState(HttpChannelState::Stream); }
    NetworkDiagnostics* networkDiagnostics() override { return nullptr; }
    const QString& connectionId() override { return m_connectionId; }
    bool sendCommandToServer(const NetworkCommand&) override { return true; }
    QNetworkRequest fileTransferRequestTemplate() override { return QNetworkRequest(); }
    int httpChannelStateRemainingMillis() override { return -1; }
    void connectToChatServer() override { }
    void reconnectToChatServer() override { }
    void disconnectFromChatServer() override { }
    void logout() override { }
    void forceLogout() override { }

private:
    QString m_connectionId;
};
