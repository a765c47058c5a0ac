#include "chat_server_event_handler/impl/ChatServerEvents.h"

namespace chat_server_event_handler_impl {

// Accepted and deliberately without effect in the console.
void VisitorCallAcceptedEvent::execute()
{
}

} // namespace chat_server_event_handler_impl
