/*
 * Orders rooms in one pass that puts each room into one of four buckets and then joins the
 * buckets; only rooms with an incoming message are compared by time. One predicate decides what
 * counts as incoming, and a backward scan over a room's messages stops at the first one that meets
 * it. Nothing is kept between calls.
 */
#include "room_tab_pane/impl/RoomTabPaneUtil.h"

#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"

#include <algorithm>

namespace room_tab_pane_impl {

QList<Room*> RoomTabPaneUtil::sortRooms(ViewContext* viewContext, const QList<Room*>& rooms)
{
    struct RoomWithNews
    {
        Room* room;
        qint64 lastIncomingUtcMillis;
    };
    QList<Room*> calls;
    QList<RoomWithNews> withNews;
    QList<Room*> quiet;
    QList<Room*> empty;
    for (Room* room : rooms) {
        // Any status other than Regular counts as a call, so such a room leads the list whatever
        // its messages are.
        if (room->status() != RoomStatus::Regular) {
            calls.append(room);
            continue;
        }
        const TextMessageList& messages = room->textMessagePool()->textMessages();
        if (messages.isEmpty()) {
            empty.append(room);
            continue;
        }
        const TextMessage last = lastIncomingTextMessage(viewContext, messages);
        if (last.isNull())
            quiet.append(room);
        else
            withNews.append({room, last.createdUtcMillis()});
    }
    // Only this bucket needs sorting, since the others keep input order by being appended. With
    // times 100, 300, 300 both 300s come first, in input order.
    std::stable_sort(withNews.begin(), withNews.end(), [](const RoomWithNews& a, const RoomWithNews& b) {
        return a.lastIncomingUtcMillis > b.lastIncomingUtcMillis;
    });
    QList<Room*> sorted;
    sorted.reserve(rooms.size());
    sorted.append(calls);
    for (const RoomWithNews& entry : withNews)
        sorted.append(entry.room);
    sorted.append(quiet);
    sorted.append(empty);
    return sorted;
}

TextMessage RoomTabPaneUtil::lastIncomingTextMessage(ViewContext* viewContext, const QList<TextMessage>& textMessages)
{
    for (auto it = textMessages.crbegin(); it != textMessages.crend(); ++it) {
        if (isIncomingTextMessage(viewContext, *it))
            return *it;
    }
    return TextMessage();
}

bool RoomTabPaneUtil::isIncomingTextMessage(ViewContext* viewContext, const TextMessage& textMessage)
{
    // All four marks must match for a server notice. A system message with author id 5 goes on to
    // the author check below.
    if (textMessage.messageType() == TextMessageType::System && textMessage.messageAuthorId() == -1
        && textMessage.originatorSessionId() == -1 && textMessage.originatorNickName() == QLatin1String("System"))
        return false;
    return textMessage.messageAuthorId() != viewContext->model()->myMessageAuthorId();
}

} // namespace room_tab_pane_impl
