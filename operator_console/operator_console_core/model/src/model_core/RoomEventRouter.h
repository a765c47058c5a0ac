#pragma once

#include <QHash>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ModelEvent;
class QObject;

// Hands the model events that concern one room to the listeners of that
// room only, in the order they subscribed. A listener is skipped once its
// receiver is gone; one that subscribes while an event is being delivered
// does not get that event. Forgotten entries are dropped only when no
// delivery is running.
class RoomEventRouter
{
public:
    using Slot = std::function<void(const ModelEvent&)>;

    // The room the event is about, or none for an event of the whole login.
    static std::optional<qint64> roomIdOf(const ModelEvent& event);

    void subscribe(qint64 roomId, const QObject* receiver, Slot slot);

    // A mark that tells apart the listeners subscribed before it from
    // those subscribed after it.
    quint64 mark() const { return m_nextSerial; }
    // Calls the room's listeners subscribed before the mark; the last one
    // out of a delivery drops the gone receivers, and the rooms that have
    // no receiver left.
    void deliver(qint64 roomId, const ModelEvent& event, quint64 mark);

    // The room's listeners whose receivers are still there.
    int listenerCount(qint64 roomId) const;

private:
    struct Listener
    {
        quint64 m_serial = 0;
        QPointer<const QObject> m_receiver;
        Slot m_slot;
    };
    // Each listener by pointer: one that runs keeps its place while others
    // subscribe and the list grows.
    using Listeners = std::vector<std::unique_ptr<Listener>>;

    void dropGoneReceivers();

    // Each room's list is held by pointer: a delivery keeps reading it while
    // listeners of other rooms subscribe and the hash grows.
    QHash<qint64, std::shared_ptr<Listeners>> m_rooms;
    quint64 m_nextSerial = 0;
    int m_deliveryDepth = 0;
    bool m_hasGoneReceivers = false;
};
