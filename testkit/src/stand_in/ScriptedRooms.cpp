/*
 * Keeps a session's rooms in order of arrival and turns their stored state into the server events
 * that load them into a console. The changing methods find a room by id and overwrite or extend
 * its record; the event methods read those records back, so a load shows whatever was stored last.
 * An unknown id is appended by add, but the other changes ignore it and loadingEvents returns
 * nothing for it.
 */
#include "stand_in/ScriptedRooms.h"

#include <algorithm>

namespace scripted_rooms_cpp {

bool isAccepted(const ScriptedRooms::Room &room)
{
    return room.status == QLatin1String("regular");
}

} // namespace scripted_rooms_cpp

void ScriptedRooms::add(const Room &room)
{
    // Replacing in place keeps the room's position in the loading order but discards the talkers
    // and messages stored for it before.
    const qsizetype index = indexOf(room.roomId);
    if (index >= 0)
        m_rooms[index] = room;
    else
        m_rooms.append(room);
}

void ScriptedRooms::setStatus(qint64 roomId, const QString &status)
{
    const qsizetype index = indexOf(roomId);
    if (index >= 0)
        m_rooms[index].status = status;
}

void ScriptedRooms::setTalkers(qint64 roomId, const QStringList &talkers)
{
    const qsizetype index = indexOf(roomId);
    if (index >= 0)
        m_rooms[index].talkers = talkers;
}

void ScriptedRooms::addMessage(qint64 roomId, const QStringList &messageArgs)
{
    const qsizetype index = indexOf(roomId);
    if (index >= 0)
        m_rooms[index].messages.append(messageArgs);
}

QList<ScriptedRooms::Event> ScriptedRooms::loadingEvents(qint64 roomId) const
{
    const qsizetype index = indexOf(roomId);
    if (index < 0)
        return {};
    const Room &room = m_rooms.at(index);
    const QString id = QString::number(room.roomId);
    QList<Event> events{{"StartRoomStateLoadingEvent", {id, room.name, "info", room.status, "seg" + id}},
                        {"NumberOfTalkersChangedEvent", QStringList{id} + room.talkers}};
    for (const QStringList &message : room.messages)
        events.append({"MessageCreatedEvent", message});
    return events;
}

QList<ScriptedRooms::Event> ScriptedRooms::consoleStateEvents() const
{
    QList<Event> events;
    for (const Room &room : m_rooms)
        events += loadingEvents(room.roomId);
    if (!m_rooms.isEmpty())
        events.append({"EndRoomStateLoadingEvent", QStringList()});
    return events;
}

QStringList ScriptedRooms::caughtVisitorsArgs() const
{
    QStringList pairs;
    for (const Room &room : m_rooms) {
        if (scripted_rooms_cpp::isAccepted(room))
            pairs << QString::number(room.visitorId) << QString::number(room.roomId);
    }
    // Each accepted room contributes two entries, so half the size is the leading count: visitor 7
    // in room 6 gives 1, 7, 6, and no accepted room gives a lone 0.
    return QStringList{QString::number(pairs.size() / 2)} + pairs;
}

bool ScriptedRooms::hasCaughtVisitors() const
{
    return std::any_of(m_rooms.cbegin(), m_rooms.cend(), scripted_rooms_cpp::isAccepted);
}

qsizetype ScriptedRooms::indexOf(qint64 roomId) const
{
    for (qsizetype index = 0; index < m_rooms.size(); ++index) {
        if (m_rooms.at(index).roomId == roomId)
            return index;
    }
    return -1;
}
