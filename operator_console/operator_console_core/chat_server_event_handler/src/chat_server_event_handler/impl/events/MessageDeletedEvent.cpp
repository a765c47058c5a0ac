/*
 * Removes one message from the message pool of its room, found by the room id and message id in
 * the arguments.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void MessageDeletedEvent::execute()
{
    qint64 roomId = 0;
    qint64 textMessageId = 0;
    // The room id comes first here, while MessageCreatedEvent has the message id first.
    if (!m_args.getInt64(0, &roomId) || !m_args.getInt64(1, &textMessageId)) {
        logInvalidArgs(m_args);
        return;
    }
    Room* pRoom = m_pModel->roomPool()->roomByRoomId(roomId);
    // Messages are reached through their room, so without the room there is nothing to remove.
    if (!pRoom) {
        qWarning() << "Room not found by roomId=" << roomId << ". Probably room has been deleted.";
        return;
    }
    pRoom->textMessagePool()->removeTextMessageByTextMessageId(textMessageId);
}

} // namespace chat_server_event_handler_impl
