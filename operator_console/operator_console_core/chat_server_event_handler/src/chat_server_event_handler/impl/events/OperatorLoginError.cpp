#include "chat_server_event_handler/impl/ChatServerEvents.h"

namespace chat_server_event_handler_impl {

// The network reacts to a login error itself; nothing is left to do here.
void OperatorLoginError::execute()
{
}

} // namespace chat_server_event_handler_impl
