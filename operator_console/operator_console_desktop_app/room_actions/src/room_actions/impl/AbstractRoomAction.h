#pragma once

#include <QAction>

#include <functional>

class Room;
class ViewContext;

namespace room_actions_impl {

// An action bound to one room id of one window. It starts enabled exactly
// while its room exists and turns itself off when the room object goes;
// subclasses refine the state with rules of their own.
class AbstractRoomAction : public QAction
{
public:
    AbstractRoomAction(qint64 roomId, ViewContext* viewContext, const QString& text, QObject* parent);

    qint64 roomId() const { return m_roomId; }
    ViewContext* viewContext() const { return m_viewContext; }

protected:
    // The room of the id in the window's model, looked up afresh; may be null.
    Room* room() const;
    // Calls handler on every change of the operator's relation to this
    // action's room, while the action lives.
    void onRoomEvents(const std::function<void()>& handler);

private:
    qint64 m_roomId;
    ViewContext* m_viewContext;
};

} // namespace room_actions_impl
