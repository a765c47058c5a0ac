#pragma once

#include <QWidget>

class ViewContext;

// Stands in for the list of rooms as tabs until the room tabs are built: an empty widget.
class RoomTabPane : public QWidget
{
public:
    static RoomTabPane* create(ViewContext* viewContext, QWidget* parent);

private:
    explicit RoomTabPane(QWidget* parent);
};
