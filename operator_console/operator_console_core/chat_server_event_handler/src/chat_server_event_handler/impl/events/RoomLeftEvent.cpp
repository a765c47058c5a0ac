/*
 * Deletes a room from the pool once the operator has left it as a talker.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void RoomLeftEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        logInvalidArgsWithBlank(m_args);
        return;
    }
    RoomPool* pRoomPool = m_pModel->roomPool();
    Room* pRoom = pRoomPool->roomByRoomId(roomId);
    // A room that is already gone needs no work, so this is not logged.
    if (!pRoom) {
        return;
    }
    // Rooms held under another relation, such as Monitor, stay in the pool.
    if (pRoom->relationType() != RoomRelationType(RoomRelationType::Talker)) {
        qWarning() << "Room is not RoomRelationType::Talker, but RoomLeftEvent is with this roomId=" << roomId;
        return;
    }
    pRoomPool->deleteRoom(roomId);
}

} // namespace chat_server_event_handler_impl
