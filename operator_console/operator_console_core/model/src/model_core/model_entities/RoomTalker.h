#pragma once

#include "model_core/model_entities/TalkerDetails.h"

#include <QString>

// One participant of a room, a visitor or an operator. Talkers the server
// reports are online; a room keeps its former talkers as offline entries.
class RoomTalker
{
public:
    RoomTalker() = default;
    RoomTalker(qint64 sessionId, const QString& nickName, const TalkerDetails& talkerDetails, bool isOnline);

    bool isNull() const { return m_isNull; }
    qint64 sessionId() const { return m_sessionId; }
    const QString& nickName() const { return m_nickName; }
    const TalkerDetails& talkerDetails() const { return m_talkerDetails; }
    bool isOnline() const { return m_isOnline; }

    QString toString() const;

private:
    bool m_isNull = true;
    qint64 m_sessionId = 0;
    QString m_nickName;
    TalkerDetails m_talkerDetails;
    bool m_isOnline = false;
};
