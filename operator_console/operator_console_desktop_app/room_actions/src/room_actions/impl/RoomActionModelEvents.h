#pragma once

#include <QObject>

class Model;
class ModelEvent;

namespace room_actions_impl {

// Hands the room actions of one model the few model events they follow,
// from one connection to the model instead of one per action: the model
// sends many events that no room action follows (a presence line for every
// operator whose status changed, for one), and each would otherwise call
// every action of every room. A child of the model.
class RoomActionModelEvents : public QObject
{
    Q_OBJECT

public:
    static RoomActionModelEvents* of(Model* model);

signals:
    // The console operator's relation to the room changed.
    void relationTypeChanged(qint64 roomId);
    void myPermissionsChanged();
    // Operators, rooms created or deleted, relations, room statuses or
    // talkers changed: who can be invited where may differ.
    void invitationsMayHaveChanged();

private:
    explicit RoomActionModelEvents(Model* model);

    void onModelEvent(const ModelEvent& event);
};

} // namespace room_actions_impl
