/*
 * Sets the typing nick names of one room, replacing the earlier text as a whole.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void TypingStatusChangedEvent::execute()
{
    qint64 roomId = 0;
    QString typingNickNames;
    if (!m_args.getInt64(0, &roomId) || !m_args.get(1, &typingNickNames)) {
        logInvalidArgs(m_args);
        return;
    }
    Room* pRoom = m_pModel->roomPool()->roomByRoomId(roomId);
    // An unknown room is logged at debug level only and otherwise ignored.
    if (!pRoom) {
        qDebug() << "Room not fond by roomId=" << roomId;
        return;
    }
    // The names are kept as one text, which NumberOfTalkersChangedEvent clears when the talkers
    // change.
    pRoom->setTypingNickNames(typingNickNames);
}

} // namespace chat_server_event_handler_impl
