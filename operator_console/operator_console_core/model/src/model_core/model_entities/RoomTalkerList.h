#pragma once

#include "model_core/model_entities/RoomTalker.h"

#include <QList>
#include <QSet>

// The talkers of one room: the server's order, then the room's offline
// talkers.
class RoomTalkerList : public QList<RoomTalker>
{
public:
    // A copy of the first talker with that session, or the null talker.
    RoomTalker talkerBySessionId(qint64 sessionId) const;
    bool hasTalker(qint64 sessionId) const;
    // The session ids of the talkers, null ones aside: for looking many
    // talkers up at once.
    QSet<qint64> sessionIds() const;

    QString toString() const;
};
