#pragma once

#include <QList>

class Room;
class TextMessage;
class ViewContext;

namespace room_tab_pane_impl {

// The one display order of rooms: calls first, then the rooms with the newest
// incoming messages, then the quiet rooms, then the empty ones. Shared by the
// tab lists and the "Switch To Next Room" shortcut.
class RoomTabPaneUtil
{
public:
    // Stable: rooms that tie keep their input order.
    static QList<Room*> sortRooms(ViewContext* viewContext, const QList<Room*>& rooms);
    // The newest incoming message of the list (ascending ids), or the null message.
    static TextMessage lastIncomingTextMessage(ViewContext* viewContext, const QList<TextMessage>& textMessages);
    // Not the operator's own message and not a server notice.
    static bool isIncomingTextMessage(ViewContext* viewContext, const TextMessage& textMessage);
};

} // namespace room_tab_pane_impl
