#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

class ModelEvent;
class ShownWork;
class TextMessage;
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

// Shows something of the room's last visitor or operator message, refreshed
// when a message is created in the room (not when one is edited or deleted);
// the room id while the room is missing. While the label is not seen (its
// window closed to the tray or minimised) it only marks that a message
// came, and shows the last one when it is shown.
class AbstractLastMessageLabel : public AbstractRoomTabLabel
{
public:
    AbstractLastMessageLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void onModelEvent(const ModelEvent& event) override;
    void adjust();

protected:
    virtual QString textOf(const TextMessage& message) const = 0;

private:
    ShownWork* m_adjustment;
};

// The text of that message, "You: " before the operator's own. It asks for
// no more width than its least: its row gives it whatever the typing dots
// leave, however long the text, so a new message of the same height lays
// out the label alone and not its tab.
class LastMessageTextLabel : public AbstractLastMessageLabel
{
public:
    LastMessageTextLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    QSize sizeHint() const override;

protected:
    QString textOf(const TextMessage& message) const override;
};

// The local time of day of that message, in the short time format.
class LastMessageTimeLabel : public AbstractLastMessageLabel
{
public:
    LastMessageTimeLabel(qint64 roomId, ViewContext* viewContext, QWidget* parent);

protected:
    QString textOf(const TextMessage& message) const override;
};

} // namespace room_tab_pane_impl
