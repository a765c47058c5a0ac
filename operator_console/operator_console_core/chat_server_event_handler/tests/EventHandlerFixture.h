#pragma once

#include "MessageCapture.h"
#include "QuietNetwork.h"

#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "chat_server_event_handler/RoomSyncRequester.h"
#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"

#include <QObject>
#include <QStringList>

// A network that only counts what the events ask of it.
class FakeNetwork : public QuietNetwork
{
public:
    void logout() override { ++logoutCount; }

    int logoutCount = 0;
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
