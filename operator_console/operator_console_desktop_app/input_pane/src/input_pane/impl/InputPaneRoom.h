#pragma once

#include <QtGlobal>

class ModelEvent;
class Room;
class ViewContext;

namespace input_pane_impl {

// The model's room of the id, or null after a critical log line naming it.
Room* findInputPaneRoom(ViewContext* viewContext, qint64 roomId);

// Whether the event changed the operator's relation to the room.
bool isRelationChangeOfRoom(const ModelEvent& event, qint64 roomId);
// Whether the event changed what the operator may do in the room: its
// relation or the pending state of its proactive invitation.
bool isWritabilityChangeOfRoom(const ModelEvent& event, qint64 roomId);

} // namespace input_pane_impl
