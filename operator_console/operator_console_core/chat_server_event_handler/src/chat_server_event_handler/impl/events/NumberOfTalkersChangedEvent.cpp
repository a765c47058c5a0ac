/*
 * Replaces the online talkers of a room and may announce a calling visitor to the operator. The
 * room id and the talker list are read through one iterator, so the list starts where the id
 * ended. The room is looked up between the two reads, so for an unknown room the talkers are not
 * parsed at all.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "chat_server_event_handler/impl/ArgsIterator.h"
#include "chat_server_event_handler/impl/ChatServerEventPhrases.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/RoomTalkerList.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void NumberOfTalkersChangedEvent::execute()
{
    ArgsIterator argsIterator(m_args, 0);
    qint64 roomId = 0;
    if (!argsIterator.nextInt64(&roomId)) {
        logInvalidArgs(m_args);
        return;
    }
    Room* pRoom = m_pModel->roomPool()->roomByRoomId(roomId);
    if (!pRoom) {
        qWarning() << "CpsRoom not found by roomId=" << roomId
                   << ". Probably this room has been already accepted by other operator and removed from room pool.";
        return;
    }
    RoomTalkerList talkers;
    if (!argsIterator.next(&talkers)) {
        logInvalidArgs(m_args);
        return;
    }
    pRoom->setOnlineTalkers(talkers);
    // The typing names belong to the previous set of talkers and are cleared until
    // TypingStatusChangedEvent sets them again.
    pRoom->setTypingNickNames(QString());

    // The room is queried after the new talkers are set. Rooms that arrive before the console
    // state is loaded raise no call notice.
    if (m_pModel->isOperatorConsoleStateLoaded() && pRoom->status() == RoomStatus(RoomStatus::VisitorCalling)
        && pRoom->talkers().size() == 1) {
        const RoomTalker visitorTalker = pRoom->onlineVisitorTalker();
        // The single talker need not be an online visitor.
        if (!visitorTalker.isNull()) {
            m_pModel->displayEventList()->addInfo(
                ChatServerEventPhrases::visitorIsCalling().arg(visitorTalker.nickName()));
        }
    }
}

} // namespace chat_server_event_handler_impl
