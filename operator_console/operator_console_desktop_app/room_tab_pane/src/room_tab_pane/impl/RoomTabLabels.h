#pragma once

#include "common/MLabel.h"

class ModelEvent;
class ViewContext;

namespace room_tab_pane_impl {

// A text of one room's tab: white while the room is current, otherwise the
// palette's text colour of the label's contrast level.
class AbstractRoomTabLabel : public MLabel
{
public:
    AbstractRoomTabLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    virtual void adjustTextColor();
    virtual void onModelEvent(const ModelEvent& event) = 0;

protected:
    qint64 m_roomId;
    ViewContext* m_viewContext;
};

// The room's display name, bold and one size step larger.
class RoomNameLabel : public AbstractRoomTabLabel
{
public:
    RoomNameLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void onModelEvent(const ModelEvent& event) override;
    void adjust();
};

// The text of the room's last visitor or operator message, "You: " before
// the operator's own.
class LastMessageTextLabel : public AbstractRoomTabLabel
{
public:
    LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void onModelEvent(const ModelEvent& event) override;
    void adjust();
};

// The local time of day of that message, in the short time format.
class LastMessageTimeLabel : public AbstractRoomTabLabel
{
public:
    LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void onModelEvent(const ModelEvent& event) override;
    void adjust();
};

} // namespace room_tab_pane_impl
