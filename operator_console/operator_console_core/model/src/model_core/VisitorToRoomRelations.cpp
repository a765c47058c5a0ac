/*
 * Keeps a map from visitor id to room id and answers lookups in both directions. Each update
 * replaces the whole map, works out the difference between old and new, and announces it through
 * the model. The object lookups take the matching id from the map and then ask the room or visitor
 * pool, so they depend on the pools' current content as well.
 */
#include "model_core/VisitorToRoomRelations.h"

#include "model_core/Model.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/VisitorModelEvents.h"

namespace visitor_to_room_relations_cpp {

// The entries of from that to lacks or maps to another room.
QHash<qint64, qint64> changedEntries(const QHash<qint64, qint64>& from, const QHash<qint64, qint64>& to)
{
    QHash<qint64, qint64> changed;
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        const auto found = to.constFind(it.key());
        // A changed room counts too, so a moved visitor shows up in both difference maps, once
        // with each room.
        if (found == to.cend() || found.value() != it.value()) {
            changed.insert(it.key(), it.value());
        }
    }
    return changed;
}

} // namespace visitor_to_room_relations_cpp

VisitorToRoomRelations::VisitorToRoomRelations(Model* model)
    : QObject(model)
    , m_model(model)
{
}

void VisitorToRoomRelations::setRelations(const QHash<qint64, qint64>& relations)
{
    using namespace visitor_to_room_relations_cpp;
    // Both differences must be taken before the map is overwritten. Going from {1:10, 2:20} to
    // {1:11, 3:30} gives {1:11, 3:30} here and {1:10, 2:20} below.
    const QHash<qint64, qint64> addedOrChanged = changedEntries(relations, m_relations);
    const QHash<qint64, qint64> removedOrChanged = changedEntries(m_relations, relations);
    m_relations = relations;
    // Sent after the assignment, so handlers that query this object see the new relations; it is
    // sent even when both differences are empty.
    m_model->emitModelEvent(VisitorToRoomRelationUpdatedModelEvent(addedOrChanged, removedOrChanged));
}

bool VisitorToRoomRelations::roomIdByVisitorId(qint64 visitorId, qint64* roomId) const
{
    const auto found = m_relations.constFind(visitorId);
    if (found == m_relations.cend()) {
        return false;
    }
    *roomId = found.value();
    return true;
}

bool VisitorToRoomRelations::visitorIdByRoomId(qint64 roomId, qint64* visitorId) const
{
    bool found = false;
    qint64 smallest = 0;
    for (auto it = m_relations.cbegin(); it != m_relations.cend(); ++it) {
        // QHash has no defined order, so the whole map is scanned and the smallest id kept, which
        // makes the answer repeatable.
        if (it.value() == roomId && (!found || it.key() < smallest)) {
            smallest = it.key();
            found = true;
        }
    }
    if (found) {
        *visitorId = smallest;
    }
    return found;
}

Room* VisitorToRoomRelations::roomByVisitorId(qint64 visitorId) const
{
    qint64 roomId = 0;
    return roomIdByVisitorId(visitorId, &roomId) ? m_model->roomPool()->roomByRoomId(roomId) : nullptr;
}

Visitor* VisitorToRoomRelations::visitorByRoomId(qint64 roomId) const
{
    qint64 visitorId = 0;
    return visitorIdByRoomId(roomId, &visitorId) ? m_model->visitorPool()->visitorByVisitorId(visitorId) : nullptr;
}
