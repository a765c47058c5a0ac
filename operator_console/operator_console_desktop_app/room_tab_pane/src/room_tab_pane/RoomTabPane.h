#pragma once

#include <QWidget>

class ViewContext;

// The left column of a main window: the operator's rooms as tabs, in one list
// or, with the monitor permission, in the two sections "My Chats" and
// "Monitored Chats"; it also carries the room shortcuts of the window.
class RoomTabPane : public QWidget
{
    Q_OBJECT
public:
    static RoomTabPane* create(ViewContext* viewContext, QWidget* parent);

protected:
    explicit RoomTabPane(QWidget* parent);
};
