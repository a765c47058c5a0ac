/*
 * Passes the list of room ids in argument 0 to the controller's sync, or logs the arguments if the
 * list is unreadable.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "chat_server_event_handler/RoomSyncRequester.h"

namespace chat_server_event_handler_impl {

void SyncEvent::execute()
{
    QList<qint64> roomIds;
    if (!m_args.getInt64List(0, &roomIds)) {
        logInvalidArgs(m_args);
        return;
    }
    m_pController->sync(roomIds);
}

} // namespace chat_server_event_handler_impl
