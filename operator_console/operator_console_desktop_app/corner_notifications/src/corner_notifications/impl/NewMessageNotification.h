#pragma once

#include "corner_notifications/impl/NotificationWidget.h"

class TextMessage;

namespace corner_notifications_impl {

// A new message in one of the operator's chats, or a system message; its
// "Room" button, or a click on it, makes the room current.
class NewMessageNotification : public NotificationWidget
{
public:
    NewMessageNotification(ViewContext* viewContext, qint64 roomId, qint64 textMessageId);

    const EventConfig& eventConfig() const override;
    // The message, or a null one (logged) when the room or message is gone.
    TextMessage findTextMessageByRoomIdAndTextMessageId(qint64 roomId, qint64 textMessageId) const;
    void showRoom();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qint64 m_roomId;
    qint64 m_textMessageId;
};

} // namespace corner_notifications_impl
