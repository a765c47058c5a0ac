/*
 * Ties an action to a room id instead of a Room pointer, so each use looks the room up again and
 * can find it missing. Relation changes arrive through RoomActionModelEvents and are narrowed to
 * this id.
 */
#include "room_actions/impl/AbstractRoomAction.h"

#include "room_actions/impl/RoomActionModelEvents.h"

#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"

namespace room_actions_impl {

AbstractRoomAction::AbstractRoomAction(qint64 roomId, ViewContext* viewContext, const QString& text,
                                       QObject* parent)
    : QAction(text, parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    Room* existing = room();
    // Only the room found now is watched for its destruction.
    setEnabled(existing != nullptr);
    if (existing != nullptr)
        connect(existing, &QObject::destroyed, this, [this] { setEnabled(false); });
}

Room* AbstractRoomAction::room() const
{
    return m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
}

void AbstractRoomAction::onRoomEvents(const std::function<void()>& handler)
{
    // The signal carries the id of the room concerned, hence the test; with this as context, the
    // connection ends with the action.
    connect(RoomActionModelEvents::of(m_viewContext->model()), &RoomActionModelEvents::relationTypeChanged, this,
            [this, handler](qint64 roomId) {
                if (roomId == m_roomId)
                    handler();
            });
}

} // namespace room_actions_impl
