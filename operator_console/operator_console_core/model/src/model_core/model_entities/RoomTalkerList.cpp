/*
 * Looks talkers up by session id with a linear scan from the front, so the first of several
 * entries with the same id wins.
 */
#include "model_core/model_entities/RoomTalkerList.h"

#include <QStringList>

RoomTalker RoomTalkerList::talkerBySessionId(qint64 sessionId) const
{
    for (const RoomTalker& talker : *this) {
        if (talker.sessionId() == sessionId) {
            return talker;
        }
    }
    return RoomTalker();
}

bool RoomTalkerList::hasTalker(qint64 sessionId) const
{
    // Relies on the null talker as the "not found" answer, and copies the talker it finds.
    return !talkerBySessionId(sessionId).isNull();
}

QSet<qint64> RoomTalkerList::sessionIds() const
{
    QSet<qint64> ids;
    ids.reserve(size());
    for (const RoomTalker& talker : *this) {
        // A null talker has session id 0, which would otherwise enter the set as if it were a real
        // session.
        if (!talker.isNull()) {
            ids.insert(talker.sessionId());
        }
    }
    return ids;
}

QString RoomTalkerList::toString() const
{
    QStringList dumps;
    for (const RoomTalker& talker : *this) {
        dumps.append(talker.toString());
    }
    return QStringLiteral("RoomTalkerList{") + dumps.join(QStringLiteral(", ")) + QLatin1Char('}');
}
