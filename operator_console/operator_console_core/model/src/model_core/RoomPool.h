#pragma once

#include "model_core/model_entities/RoomRelationType.h"
#include "model_core/model_entities/RoomStatus.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class Model;
class ModelEvent;
class Room;

// The rooms of one login in creation order. The pool owns its rooms; it
// announces creation, loading and deletion on the model and forwards every
// room's own events on modelEvent. Rooms are found by id through a hash
// index beside the list.
class RoomPool : public QObject
{
    Q_OBJECT

public:
    explicit RoomPool(Model* model);
    ~RoomPool() override;

    // Creates an unknown room, or updates a known one whose relation type
    // differs; a known room with the same relation type is refused.
    void createOrUpdateRoom(qint64 roomId, RoomRelationType relationType, const QString& name, const QString& label,
                            RoomStatus status, const QString& fileTransferSegment, bool isRoomStateLoaded);
    // Makes the placeholder room of a proactive invitation to the visitor,
    // or tells the operator why that is not possible.
    void createProactiveRoom(qint64 visitorId);
    void deleteRoom(qint64 roomId);
    void reset();
    // Marks every room loaded that is not yet.
    void onEndRoomStateLoading();

    Room* roomByRoomId(qint64 roomId) const { return m_roomById.value(roomId); }
    Room* proactiveRoomByVisitorId(qint64 visitorId) const;
    // The first room whose talkers are exactly these two sessions.
    Room* roomByTalkerSessionIds(qint64 sessionId1, qint64 sessionId2) const;
    bool containsRoom(qint64 roomId) const { return roomByRoomId(roomId) != nullptr; }

    const QList<Room*>& rooms() const { return m_rooms; }
    QList<qint64> roomIds() const;
    QList<Room*> roomsByRelationType(RoomRelationType relationType) const;
    int roomCount(RoomRelationType relationType) const;
    bool isEmpty() const { return m_rooms.isEmpty(); }

signals:
    void modelEvent(const ModelEvent& event);

private:
    void addRoom(Room* room);

    Model* m_model;
    QList<Room*> m_rooms;
    QHash<qint64, Room*> m_roomById;
};
