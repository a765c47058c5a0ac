#pragma once

#include "MessageCapture.h"

#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "chat_server_event_handler/RoomSyncRequester.h"
#include "model_core/Model.h"
#include "model_events/ModelEvent.h"
#include "network_events/Network.h"

#include <QObject>
#include <QStringList>

// A network that only counts what the events ask of it.
class FakeNetwork : public Network
{
public:
    FakeNetwork() : Network(QStringLiteral("test"), false, nullptr) {}

    LoggedNetworkAccessManager* networkAccessManager() override { return nullptr; }
    NetworkState networkState() override { return NetworkState(5); }
    HttpChannelState httpChannelState() override { return HttpChannelState(2); }
    NetworkDiagnostics* networkDiagnostics() override { return nullptr; }
    const QString& connectionId() override { return m_connectionId; }
    bool sendCommandToServer(const NetworkCommand&) override { return true; }
    QNetworkRequest fileTransferRequestTemplate() override { return QNetworkRequest(); }
    int httpChannelStateRemainingMillis() override { return -1; }
    void connectToChatServer() override {}
    void reconnectToChatServer() override {}
    void disconnectFromChatServer() override {}
    void logout() override { ++logoutCount; }
    void forceLogout() override {}

    int logoutCount = 0;

private:
    QString m_connectionId;
};

// Records the sync requests it is given.
class FakeController : public RoomSyncRequester
{
public:
    void sync(const QList<qint64>& roomIds) override { syncRequests.append(roomIds); }

    QList<QList<qint64>> syncRequests;
};

// A model, the handler over it and the record of what the model announced
// and what was logged while events were handled.
class EventHandlerFixture
{
public:
    EventHandlerFixture()
        : handler(&model, &controller, &network, nullptr)
    {
        QObject::connect(&model, &Model::modelEvent, &model,
                         [this](const ModelEvent& event) { m_modelEvents.append(event.type().name()); });
    }

    // Handles one server event and returns the names of the model events it
    // caused; the log lines are kept for takeLog.
    QStringList send(const QString& name, const QString& argsString)
    {
        m_modelEvents.clear();
        handler.onChatServerEvent(name, argsString);
        return m_modelEvents;
    }

    QStringList takeLog() { return m_log.takeLines(); }

    Model model;
    FakeController controller;
    FakeNetwork network;
    ChatServerEventHandler handler;

private:
    MessageCapture m_log;
    QStringList m_modelEvents;
};
