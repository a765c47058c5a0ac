/*
 * Maps a model event to its room id and runs the callbacks kept for that room. roomIdOf reads the
 * id, subscribe stamps a callback with a rising serial, and deliver runs those whose serial lies
 * below the caller's mark. Callbacks may subscribe or deliver again from inside a delivery, so a
 * depth counter puts off the removal of entries until the outermost delivery has ended.
 */
#include "model_core/RoomEventRouter.h"

#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/TextMessageModelEvents.h"

#include <QObject>

namespace room_event_router_cpp {

// The cast is unchecked: Event must be the class that belongs to the event's type value, as the
// pairs in roomIdOf ensure.
template <typename Event>
qint64 roomIdAs(const ModelEvent& event)
{
    return static_cast<const Event&>(event).roomId();
}

} // namespace room_event_router_cpp

std::optional<qint64> RoomEventRouter::roomIdOf(const ModelEvent& event)
{
    using namespace room_event_router_cpp;
    switch (event.type().value()) {
    case ModelEventType::RoomDeletedModelEvent:
        return roomIdAs<RoomDeletedModelEvent>(event);
    case ModelEventType::RoomCreatedModelEvent:
        return roomIdAs<RoomCreatedModelEvent>(event);
    case ModelEventType::RoomLoadedModelEvent:
        return roomIdAs<RoomLoadedModelEvent>(event);
    case ModelEventType::RoomDisplayNameChangedModelEvent:
        return roomIdAs<RoomDisplayNameChangedModelEvent>(event);
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        return roomIdAs<RoomRelationTypeChangedModelEvent>(event);
    case ModelEventType::RoomStatusChangedModelEvent:
        return roomIdAs<RoomStatusChangedModelEvent>(event);
    case ModelEventType::RoomProactivePendingChangedModelEvent:
        return roomIdAs<RoomProactivePendingChangedModelEvent>(event);
    case ModelEventType::TextMessageCreatedModelEvent:
        return roomIdAs<TextMessageCreatedModelEvent>(event);
    case ModelEventType::TypingNickNamesUpdatedModelEvent:
        return roomIdAs<TypingNickNamesUpdatedModelEvent>(event);
    case ModelEventType::TalkersUpdatedModelEvent:
        return roomIdAs<TalkersUpdatedModelEvent>(event);
    case ModelEventType::AcceptVisitorCallCommandSentModelEvent:
        return roomIdAs<AcceptVisitorCallCommandSentModelEvent>(event);
    case ModelEventType::TextMessageDeletedModelEvent:
        return roomIdAs<TextMessageDeletedModelEvent>(event);
    case ModelEventType::TextMessageUpdatedModelEvent:
        return roomIdAs<TextMessageUpdatedModelEvent>(event);
    case ModelEventType::RoomTranslationSettingsChangedModelEvent:
        return roomIdAs<RoomTranslationSettingsChangedModelEvent>(event);
    default:
        // A type without a case counts as having no room, so a new event about a room needs its
        // own case above.
        return std::nullopt;
    }
}

void RoomEventRouter::subscribe(qint64 roomId, const QObject* receiver, Slot slot)
{
    std::shared_ptr<Listeners>& listeners = m_rooms[roomId];
    if (!listeners)
        listeners = std::make_shared<Listeners>();
    // Serials come from one counter for all rooms and are appended in rising order, which lets
    // deliver stop at the first one too high.
    listeners->push_back(std::make_unique<Listener>(Listener{m_nextSerial++, receiver, std::move(slot)}));
}

void RoomEventRouter::deliver(qint64 roomId, const ModelEvent& event, quint64 mark)
{
    const std::shared_ptr<Listeners> listeners = m_rooms.value(roomId);
    if (listeners) {
        ++m_deliveryDepth;
        // By index: a listener may subscribe others (appended, with later
        // serials) while this runs; nothing is removed before the loop ends.
        for (std::size_t i = 0; i < listeners->size(); ++i) {
            const Listener* listener = (*listeners)[i].get();
            // With mark 5, serials 0 to 4 get the event and serial 5 ends the loop, since those
            // behind it are higher still.
            if (listener->m_serial >= mark)
                break;
            if (!listener->m_receiver) {
                // Just noted for later: erasing here would shift the indexes of this loop and of a
                // delivery around it.
                m_hasGoneReceivers = true;
                continue;
            }
            listener->m_slot(event);
        }
        --m_deliveryDepth;
    }
    const bool roomGone = event.type() == ModelEventType::RoomDeletedModelEvent;
    // A nested delivery ends at depth 1 or more and leaves the cleanup to the outer one, which
    // still finds m_hasGoneReceivers set.
    if (m_deliveryDepth == 0 && (m_hasGoneReceivers || roomGone))
        dropGoneReceivers();
}

int RoomEventRouter::listenerCount(qint64 roomId) const
{
    const std::shared_ptr<Listeners> listeners = m_rooms.value(roomId);
    if (!listeners)
        return 0;
    int count = 0;
    // Entries of gone receivers stay until the next cleanup, so the list's size could be too high.
    for (const std::unique_ptr<Listener>& listener : *listeners) {
        if (listener->m_receiver)
            ++count;
    }
    return count;
}

void RoomEventRouter::dropGoneReceivers()
{
    m_hasGoneReceivers = false;
    for (auto it = m_rooms.begin(); it != m_rooms.end();) {
        Listeners& listeners = *it.value();
        // A QPointer turns null when its object is destroyed; that is the one sign by which an
        // entry is dropped.
        std::erase_if(listeners, [](const std::unique_ptr<Listener>& listener) { return !listener->m_receiver; });
        if (listeners.empty())
            it = m_rooms.erase(it);
        else
            ++it;
    }
}
