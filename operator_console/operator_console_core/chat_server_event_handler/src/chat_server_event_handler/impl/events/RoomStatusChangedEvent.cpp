/*
 * Sets the status of one room from the status name in the arguments; bad arguments or an unknown
 * room leave the model unchanged.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void RoomStatusChangedEvent::execute()
{
    qint64 roomId = 0;
    QString statusName;
    if (!m_args.getInt64(0, &roomId) || !m_args.get(1, &statusName)) {
        logInvalidArgs(m_args);
        return;
    }
    Room* pRoom = m_pModel->roomPool()->roomByRoomId(roomId);
    // An unknown room is logged at debug level only, not as a warning.
    if (!pRoom) {
        qDebug() << "Room not found by roomId=" << roomId;
        return;
    }
    pRoom->setStatus(RoomStatus::fromName(statusName));
}

} // namespace chat_server_event_handler_impl
