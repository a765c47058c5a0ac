#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"

namespace chat_server_event_handler_impl {

// Checked for a well-formed argument list only; the console keeps no
// browser presence.
void ParentBrowserPresenceEvent::execute()
{
    qint64 roomId = 0;
    bool isPresent = false;
    if (!m_args.getInt64(0, &roomId) || !m_args.getBool(1, &isPresent)) {
        logInvalidArgs(m_args);
    }
}

} // namespace chat_server_event_handler_impl
