#pragma once

#include <QWidget>

class ViewContext;

// Shows, as rich text, who takes part in a room: what the model knows of the
// room's visitor and of each operator in it, with "Save as..." and "Copy to
// clipboard". It keeps itself up to date from the model.
class RoomDetailsView : public QWidget
{
    Q_OBJECT

public:
    // The option is kept for callers that pass one; it changes nothing.
    static RoomDetailsView* create(ViewContext* viewContext, int option, QWidget* parent);

    // The room to show; -1 (the start) follows the window's current room.
    virtual void setRoom(qint64 roomId) = 0;

protected:
    explicit RoomDetailsView(QWidget* parent);
};
