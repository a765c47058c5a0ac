/*
 * Starts an event with null collaborators and fills them in through init, which must run before an
 * execute that uses the arguments or the model.
 */
#include "chat_server_event_handler/impl/ChatServerEvent.h"

namespace chat_server_event_handler_impl {

ChatServerEvent::ChatServerEvent()
    : m_pModel(nullptr)
    , m_pController(nullptr)
    , m_pNetwork(nullptr)
{
}

void ChatServerEvent::init(const Args& args, Model* pModel, RoomSyncRequester* pController, Network* pNetwork)
{
    m_args = args;
    m_pModel = pModel;
    m_pController = pController;
    m_pNetwork = pNetwork;
}

} // namespace chat_server_event_handler_impl
