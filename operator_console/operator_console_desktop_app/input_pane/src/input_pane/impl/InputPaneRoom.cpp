/*
 * Looks up the pane's room and sorts the model's events for the widgets that depend on it. The
 * tool bar, the send button and the editor's state watcher use the same writability test to decide
 * when to look the room up again and adjust.
 */
#include "input_pane/impl/InputPaneRoom.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "view_context/ViewContext.h"

#include <QDebug>

namespace input_pane_impl {

Room* findInputPaneRoom(ViewContext* viewContext, qint64 roomId)
{
    Room* room = viewContext->model()->roomPool()->roomByRoomId(roomId);
    // A missing room is logged but still returned as null, so callers must check before they use
    // it.
    if (room == nullptr)
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId);
    return room;
}

bool isRelationChangeOfRoom(const ModelEvent& event, qint64 roomId)
{
    // The type test has to come first: the cast is valid only for an event of that type, and &&
    // skips it otherwise.
    return event.type() == ModelEventType::RoomRelationTypeChangedModelEvent
        && static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId() == roomId;
}

bool isWritabilityChangeOfRoom(const ModelEvent& event, qint64 roomId)
{
    // A pending change of another room ends here with false; other event types fall through to the
    // relation test.
    if (event.type() == ModelEventType::RoomProactivePendingChangedModelEvent)
        return static_cast<const RoomProactivePendingChangedModelEvent&>(event).roomId() == roomId;
    return isRelationChangeOfRoom(event, roomId);
}

} // namespace input_pane_impl
