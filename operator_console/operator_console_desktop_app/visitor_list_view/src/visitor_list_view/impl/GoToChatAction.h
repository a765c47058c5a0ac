#pragma once

#include <QAction>

class QAbstractItemView;
class Room;
class ViewContext;

namespace visitor_list_view_impl {

// "Go to Chat": makes the current visitor's room the current room and shows
// the chats view; enabled while the current visitor has a room.
class GoToChatAction : public QAction
{
    Q_OBJECT

public:
    GoToChatAction(ViewContext* viewContext, QAbstractItemView* view, QObject* parent);

public slots:
    void updateEnabled();
    void onTriggered();

private:
    // The room of the view's current visitor, or null; hasVisitor tells
    // whether there is a current visitor at all.
    Room* currentVisitorsRoom(bool* hasVisitor) const;

    ViewContext* m_viewContext;
    QAbstractItemView* m_view;
};

} // namespace visitor_list_view_impl
