/*
 * Tells the operator that another operator took a visitor's call, then deletes the room. The
 * visitor's nick name is added to the notice if the room knows its visitor.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "chat_server_event_handler/impl/ChatServerEventPhrases.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void VisitorCallAcceptedByOtherOperatorEvent::execute()
{
    qint64 roomId = 0;
    if (!m_args.getInt64(0, &roomId)) {
        logInvalidArgsWithBlank(m_args);
        return;
    }
    RoomPool* pRoomPool = m_pModel->roomPool();
    Room* pRoom = pRoomPool->roomByRoomId(roomId);
    if (!pRoom) {
        qCritical() << "Room not found by roomId=" << roomId;
        return;
    }
    const RoomTalker visitorTalker = pRoom->onlineVisitorTalker();
    QString text = ChatServerEventPhrases::visitorCallAcceptedByOtherOperator();
    // A missing visitor only shortens the notice; it is still shown and the room still deleted.
    if (visitorTalker.isNull()) {
        qWarning() << "Talkers not set for room with roomId=" << roomId
                   << ". Probably NumberOfTalkersChangedEvent has been not received yet from chat server.";
    } else {
        // For a visitor named Ann the notice ends with the nickname phrase followed by "Ann."
        text += QLatin1Char(' ') + ChatServerEventPhrases::visitorNickname() + QLatin1Char(' ')
            + visitorTalker.nickName() + QLatin1Char('.');
    }
    m_pModel->displayEventList()->addInfo(text);
    // Deletion comes last, because the talker is read through pRoom above.
    pRoomPool->deleteRoom(roomId);
}

} // namespace chat_server_event_handler_impl
