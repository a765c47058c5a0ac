#pragma once

#include "corner_notifications/impl/NotificationWidget.h"

class ModelEvent;
class Room;
class TextMessageCreatedModelEvent;

namespace corner_notifications_impl {

// A chat request from a visitor ("Accept", "Deny"; the visitor's first
// message shows under it) or from another operator ("Room"). It closes when
// the call is answered or its room goes.
class NewCallNotification : public NotificationWidget
{
public:
    NewCallNotification(ViewContext* viewContext, qint64 roomId);

    const EventConfig& eventConfig() const override;
    void onTextMessageCreatedModelEvent(const TextMessageCreatedModelEvent& event);
    void updateCallText(const Room& room);
    QString firstVisitorMessageText(const Room& room) const;

    void acceptCall();
    void denyCall();
    void showCallRoom();

    bool isVisitorCall() const { return m_isVisitorCall; }
    qint64 firstVisitorTextMessageId() const { return m_firstVisitorTextMessageId; }

private:
    void onModelEvent(const ModelEvent& event);

    qint64 m_roomId;
    bool m_isVisitorCall = false;
    qint64 m_firstVisitorTextMessageId = -1;
};

} // namespace corner_notifications_impl
