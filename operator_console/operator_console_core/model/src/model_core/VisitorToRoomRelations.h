#pragma once

#include <QHash>
#include <QObject>

class Model;
class Room;
class Visitor;

// Which visitor chats in which room, as the server last reported it.
// Changes are announced on the model.
class VisitorToRoomRelations : public QObject
{
    Q_OBJECT

public:
    explicit VisitorToRoomRelations(Model* model);

    // Replaces the relations and announces what changed.
    void setRelations(const QHash<qint64, qint64>& relations);

    bool roomIdByVisitorId(qint64 visitorId, qint64* roomId) const;
    // Of several visitors in one room, the one with the smallest id.
    bool visitorIdByRoomId(qint64 roomId, qint64* visitorId) const;
    Room* roomByVisitorId(qint64 visitorId) const;
    Visitor* visitorByRoomId(qint64 roomId) const;

    // Forgets every relation without an event.
    void reset() { m_relations.clear(); }

private:
    Model* m_model;
    QHash<qint64, qint64> m_relations;
};
