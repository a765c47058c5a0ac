/*
 * Creates or updates a room in the pool from its id, name, label, status and file transfer
 * segment. An optional sixth argument names the operator's relation to the room.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/RoomPool.h"

namespace chat_server_event_handler_impl {

void StartRoomStateLoadingEvent::execute()
{
    qint64 roomId = 0;
    QString name;
    QString label;
    QString statusName;
    QString fileTransferSegment;
    if (!m_args.getInt64(0, &roomId) || !m_args.get(1, &name) || !m_args.get(2, &label)
        || !m_args.get(3, &statusName) || !m_args.get(4, &fileTransferSegment)) {
        logInvalidArgsWithBlank(m_args);
        return;
    }
    // With five arguments the relation stays Talker; only a list of exactly six has its last
    // argument read as the relation.
    RoomRelationType relationType = RoomRelationType::Talker;
    if (m_args.size() == 6) {
        QString relationTypeName;
        if (!m_args.get(5, &relationTypeName)) {
            logInvalidArgsWithBlank(m_args);
            return;
        }
        relationType = RoomRelationType::fromName(relationTypeName);
        // A relation name that maps to 0 drops the event without a log line, and no room is
        // created.
        if (relationType.value() == 0) {
            return;
        }
    }
    m_pModel->roomPool()->createOrUpdateRoom(roomId, relationType, name, label, RoomStatus::fromName(statusName),
                                             fileTransferSegment, false);
}

} // namespace chat_server_event_handler_impl
