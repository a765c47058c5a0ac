#pragma once

#include "room_actions/impl/AbstractRoomAction.h"

#include "qtaux_widgets_base/message_box/MMessageBox.h"

#include <QPointer>

class ToolWidgetKey;

namespace room_actions_impl {

// "Leave this room": leaves the room through the controller, first asking
// in a confirmation box when the profile says so. Enabled and visible in
// talker rooms only.
class LeaveRoomAction : public AbstractRoomAction
{
public:
    LeaveRoomAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

    // The key of the room's confirmation: one box per profile and room.
    static ToolWidgetKey confirmationKey(const ViewContext* viewContext, qint64 roomId);

private:
    void adjust();
    void onTriggered();
};

// "Are you sure you want to close this room?" with "Yes" (focused) and "No".
// "Yes" leaves the room when it and the window's context are still there;
// either button closes the box.
class LeaveRoomConfirmationMessageBox : public MMessageBox
{
public:
    LeaveRoomConfirmationMessageBox(qint64 roomId, ViewContext* viewContext);

    qint64 roomId() const { return m_roomId; }
    QWidget* yesButton() const { return buttons().at(0); }
    QWidget* noButton() const { return buttons().at(1); }

    QSize sizeHint() const override;

private:
    void onYesClicked();

    qint64 m_roomId;
    QPointer<ViewContext> m_viewContext;
};

} // namespace room_actions_impl
