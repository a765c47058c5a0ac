#include "chat_server_event_handler/impl/ChatServerEvents.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

// The network has taken its own step on this event already; the console only
// records the server's complaint.
void ControllerError::execute()
{
    qCritical() << "Controller error. Args=" << m_args.toString();
}

} // namespace chat_server_event_handler_impl
