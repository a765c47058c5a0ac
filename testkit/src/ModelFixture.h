/*
 * Fills a model's pools directly with made-up entities, so that a view test needs no network.
 * Rooms and visitors are added or updated one at a time by id, while operators are set as a whole
 * list. The names and session ids follow from the numbers passed in, so a test can predict them.
 */
#pragma once

#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_entities/VisitorSnapshot.h"
#include "model_core/model_entities/WebPage.h"
#include "model_core/model_events/ModelEvent.h"

#include <QList>
#include <QString>

// Puts rooms, operators and visitors into a model the way the server events
// would, for view tests. Header only; users link model_core.
namespace model_fixture {

// Creates the room through the pool and then looks it up by its id, so the caller gets the pool's
// own object: id 7 gives "room 7".
inline Room* addRoom(Model* model, qint64 roomId, RoomRelationType relationType = RoomRelationType::Talker)
{
    model->roomPool()->createOrUpdateRoom(roomId, relationType, QStringLiteral("room %1").arg(roomId), QString(),
                                          RoomStatus::Regular, QString(), true);
    return model->roomPool()->roomByRoomId(roomId);
}

// Replaces the operator pool by operators numbered from 1, one per presence.
inline void setOperators(Model* model, const QList<OperatorPresenceStatus>& presences)
{
    QList<Operator> operators;
    for (int i = 0; i < presences.size(); ++i) {
        const QString name = QStringLiteral("op%1").arg(i + 1);
        // Numbers start at 1 but sessions at 100: the first operator is op1 with session 100, the
        // second op2 with session 101.
        operators.append(Operator(i + 1, 100 + i, name, name, name, QString(), QString(), 0, presences.at(i)));
    }
    // Pointers are taken only once the list is full, since a further append could move its
    // elements.
    QList<Operator*> pointers;
    for (Operator& op : operators)
        pointers.append(&op);
    model->operatorPool()->setOperators(pointers);
}

inline void addVisitor(Model* model, qint64 visitorId, bool isOnSite = true)
{
    model->visitorPool()->addOrUpdateVisitor(VisitorSnapshot(visitorId, isOnSite ? 1 : 2, QString(), QString(),
                                                             QString(), QString(), QString(),
                                                             {WebPage(1, QStringLiteral("http://a"), 0, 0)},
                                                             VisitorCustomFields(), GeoLocationInfo(), 1));
}

} // namespace model_fixture
