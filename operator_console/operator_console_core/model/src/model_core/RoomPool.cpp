/*
 * Keeps the rooms in a list for their order and in a hash for lookup by id; both must change
 * together, which addRoom and deleteRoom see to. Creation ends in addRoom, which links the room's
 * signal and then announces it; removal goes through deleteRoom, also for reset and for replacing
 * an invitation. Receivers of an announcement may call back into the pool, so the loops that
 * announce walk a copied list of ids instead of m_rooms.
 */
#include "model_core/RoomPool.h"

#include "model_core/Model.h"
#include "model_core/model_entities/impl/ModelPhrases.h"
#include "model_core/Room.h"
#include "model_core/model_events/ConsoleModelEvents.h"
#include "model_core/model_events/RoomModelEvents.h"

#include <QDebug>

RoomPool::RoomPool(Model* model)
    : QObject(model)
    , m_model(model)
{
}

RoomPool::~RoomPool()
{
    // Frees the rooms without sending RoomDeletedModelEvent, unlike reset.
    qDeleteAll(m_rooms);
}

void RoomPool::createOrUpdateRoom(qint64 roomId, RoomRelationType relationType, const QString& name,
                                  const QString& label, RoomStatus status, const QString& fileTransferSegment,
                                  bool isRoomStateLoaded)
{
    Room* room = roomByRoomId(roomId);
    if (room && room->relationType() == relationType) {
        qCritical() << "Room with roomId=" << roomId << "already exists";
        return;
    }
    if (room) {
        room->setName(name);
        room->setLabel(label);
        room->setStatus(status);
        room->setFileTransferSegment(fileTransferSegment);
        // Set last, so its announcement goes out when the other fields already hold their new
        // values. isRoomStateLoaded is used for a new room only; a known one is marked by
        // onEndRoomStateLoading.
        room->setRelationType(relationType);
        return;
    }
    addRoom(new Room(roomId, relationType, name, label, status, fileTransferSegment, 0, isRoomStateLoaded, m_model));
}

void RoomPool::createProactiveRoom(qint64 visitorId)
{
    if (m_model->myPresenceStatus() == OperatorPresenceStatus::Away) {
        m_model->emitModelEvent(AppealToUserModelEvent(ModelPhrases::cannotInitiateProactiveChatTitle(),
                                                       ModelPhrases::proactiveChatNotPossibleWhenAway()
                                                           + QStringLiteral("\r\n\r\n")
                                                           + ModelPhrases::changeConsoleStatusToOnlineFirst()));
        return;
    }
    const int chatStatus = m_model->visitorChatStatus(visitorId).value();
    if (chatStatus == VisitorChatStatus::MyChat || chatStatus == VisitorChatStatus::OtherOperatorsChat) {
        m_model->emitModelEvent(AppealToUserModelEvent(ModelPhrases::cannotInitiateProactiveChatTitle(),
                                                       ModelPhrases::cannotInitiateProactiveChat()
                                                           + QStringLiteral("\r\n\r\n")
                                                           + ModelPhrases::visitorAlreadyChatting()));
        return;
    }
    // One id serves the placeholder of whichever visitor is invited, so an earlier invitation has
    // to go first, or the list would hold two rooms and the hash one. Without an earlier one this
    // does nothing.
    deleteRoom(Room::kProactiveRoomId);
    addRoom(new Room(Room::kProactiveRoomId, RoomRelationType::Talker, QStringLiteral("INVITATION"),
                     QStringLiteral("INVITATION"), RoomStatus::Regular, QString(), visitorId, false, m_model));
}

void RoomPool::addRoom(Room* room)
{
    // Both containers and the connection are ready before the announcement, so a receiver can look
    // the room up at once.
    m_rooms.append(room);
    m_roomById.insert(room->roomId(), room);
    connect(room, &Room::modelEvent, this, &RoomPool::modelEvent);
    m_model->emitModelEvent(RoomCreatedModelEvent(room->roomId()));
}

void RoomPool::deleteRoom(qint64 roomId)
{
    // Room ids are unique in the pool.
    Room* room = m_roomById.take(roomId);
    if (!room) {
        return;
    }
    m_rooms.removeOne(room);
    // The room has left both containers and is freed before the announcement, so receivers get
    // just the id and must not use a pointer they kept.
    delete room;
    m_model->emitModelEvent(RoomDeletedModelEvent(roomId));
    m_model->onRoomDeleted(roomId);
}

void RoomPool::reset()
{
    // deleteRoom changes m_rooms, so the loop needs a copy; an id that a receiver has deleted
    // meanwhile is ignored there.
    const QList<qint64> ids = roomIds();
    for (qint64 roomId : ids) {
        deleteRoom(roomId);
    }
}

void RoomPool::onEndRoomStateLoading()
{
    // By id: a receiver of an earlier announcement may have deleted a room,
    // whose pointer must not be read again.
    const QList<qint64> ids = roomIds();
    for (qint64 roomId : ids) {
        Room* room = m_roomById.value(roomId);
        if (!room || room->isRoomStateLoaded()) {
            continue;
        }
        room->setRoomStateLoaded();
        m_model->emitModelEvent(RoomLoadedModelEvent(room->roomId()));
    }
}

Room* RoomPool::proactiveRoomByVisitorId(qint64 visitorId) const
{
    for (Room* room : m_rooms) {
        if (room->isProactive() && room->visitorId() == visitorId) {
            return room;
        }
    }
    return nullptr;
}

Room* RoomPool::roomByTalkerSessionIds(qint64 sessionId1, qint64 sessionId2) const
{
    for (Room* room : m_rooms) {
        const RoomTalkerList& talkers = room->talkers();
        // talkers() also holds those who left, so a room with two present talkers and one former
        // one has size 3 and does not match.
        if (talkers.size() == 2 && talkers.hasTalker(sessionId1) && talkers.hasTalker(sessionId2)) {
            return room;
        }
    }
    return nullptr;
}

QList<qint64> RoomPool::roomIds() const
{
    QList<qint64> ids;
    ids.reserve(m_rooms.size());
    for (const Room* room : m_rooms) {
        ids.append(room->roomId());
    }
    return ids;
}

QList<Room*> RoomPool::roomsByRelationType(RoomRelationType relationType) const
{
    QList<Room*> rooms;
    for (Room* room : m_rooms) {
        if (room->relationType() == relationType) {
            rooms.append(room);
        }
    }
    return rooms;
}

int RoomPool::roomCount(RoomRelationType relationType) const
{
    return static_cast<int>(roomsByRelationType(relationType).size());
}
