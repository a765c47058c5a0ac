#pragma once

#include "network_events/Args.h"

#include <QObject>

class RoomSyncRequester;
class Model;
class Network;

namespace chat_server_event_handler_impl {

// One chat-server event, made by the factory for one call of the handler:
// initialised, executed once and deleted. Subclasses only implement execute.
class ChatServerEvent : public QObject
{
public:
    ChatServerEvent();

    // Copies the arguments and keeps the (not owned) collaborators.
    void init(const Args& args, Model* pModel, RoomSyncRequester* pController, Network* pNetwork);

    // Applies the event; an event that cannot be carried out logs why.
    virtual void execute() = 0;

protected:
    Args m_args;
    Model* m_pModel;
    RoomSyncRequester* m_pController;
    Network* m_pNetwork;
};

} // namespace chat_server_event_handler_impl
