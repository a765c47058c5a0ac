/*
 * Reads a count and that many visitor and room id pairs, then hands the model the complete mapping
 * in one call.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/VisitorToRoomRelations.h"

#include <QHash>

namespace chat_server_event_handler_impl {

void CaughtVisitorsChangedEvent::execute()
{
    int count = 0;
    if (!m_args.getInt32(0, &count)) {
        logInvalidArgs(m_args);
        return;
    }
    QHash<qint64, qint64> roomIdsByVisitorId;
    for (int i = 0; i < count; ++i) {
        qint64 visitorId = 0;
        qint64 roomId = 0;
        // Pair i follows the count at index 0: with count 2 the ids are at 1, 2 and 3, 4.
        if (!m_args.getInt64(2 * i + 1, &visitorId) || !m_args.getInt64(2 * i + 2, &roomId)) {
            logInvalidArgs(m_args);
            return;
        }
        // A visitor id that occurs twice keeps its last room.
        roomIdsByVisitorId.insert(visitorId, roomId);
    }
    // Reached only after every pair was read, so a bad list changes nothing; a count of 0 sets an
    // empty mapping.
    m_pModel->visitorToRoomRelations()->setRelations(roomIdsByVisitorId);
}

} // namespace chat_server_event_handler_impl
