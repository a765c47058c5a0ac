/*
 * Logs out through the network when this event arrives, reading no arguments.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "network_events/Network.h"

namespace chat_server_event_handler_impl {

void OperatorForceLogoutEvent::execute()
{
    m_pNetwork->logout();
}

} // namespace chat_server_event_handler_impl
