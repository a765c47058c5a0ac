/*
 * Turns each named server event into an object made by the factory, with the model, room-sync
 * controller and network stored at construction, then runs it and deletes it within the same call.
 */
#include "chat_server_event_handler/ChatServerEventHandler.h"

#include "chat_server_event_handler/impl/ChatServerEvent.h"
#include "chat_server_event_handler/impl/ChatServerEventFactory.h"

#include <QDebug>

using namespace chat_server_event_handler_impl;

ChatServerEventHandler::ChatServerEventHandler(Model* pModel, RoomSyncRequester* pController, Network* pNetwork, QObject* parent)
    : QObject(parent)
    , m_pModel(pModel)
    , m_pController(pController)
    , m_pNetwork(pNetwork)
{
}

void ChatServerEventHandler::onChatServerEvent(const QString& chatServerEventName, const QString& argsString)
{
    ChatServerEvent* pEvent = ChatServerEventFactory::createEvent(
        chatServerEventName, argsString, m_pModel, m_pController, m_pNetwork);
    if (!pEvent) {
        qCritical() << "m_pChatServerEventFactory->createEvent(..) failed";
        return;
    }
    // Deleted on the next line, so execute() must leave no pointer to the event behind.
    pEvent->execute();
    delete pEvent;
}
