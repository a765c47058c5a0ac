#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The rooms of an operator's session as the chat server keeps them while
// the session lasts: each room's state, talkers and messages as they are
// now, so that a login (a new one, or the console's again after its
// connection was lost) loads them into the console as they stand.
class ScriptedRooms
{
public:
    // A server event: its name and args.
    using Event = QPair<QString, QStringList>;

    struct Room
    {
        qint64 roomId = 0;
        qint64 visitorId = 0;
        QString name;
        QString status; // "visitor-calling" or "regular"
        // The args of the newest talker event, after the room id.
        QStringList talkers;
        // The args of each message event, oldest first.
        QList<QStringList> messages;
    };

    // A new room, or the room with that id made anew.
    void add(const Room &room);
    bool contains(qint64 roomId) const { return indexOf(roomId) >= 0; }
    void setStatus(qint64 roomId, const QString &status);
    void setTalkers(qint64 roomId, const QStringList &talkers);
    void addMessage(qint64 roomId, const QStringList &messageArgs);

    // The events that load one room into the console, without the end of loading.
    QList<Event> loadingEvents(qint64 roomId) const;
    // Every room's loading events, then one "EndRoomStateLoadingEvent"; nothing without rooms.
    QList<Event> consoleStateEvents() const;
    // The args of the event that tells which visitor is in which of the
    // operator's chats: the rooms whose call was accepted.
    QStringList caughtVisitorsArgs() const;
    bool hasCaughtVisitors() const;

private:
    qsizetype indexOf(qint64 roomId) const;

    QList<Room> m_rooms; // in the order they came
};
