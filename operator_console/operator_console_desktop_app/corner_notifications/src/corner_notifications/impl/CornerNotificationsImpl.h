#pragma once

#include "corner_notifications/CornerNotifications.h"

class ViewContext;

namespace corner_notifications_impl {

class NotificationWidget;

// Builds the notification of each kind for one main window and ties it to
// that window: it closes when the window comes to the front (if its record
// says so) and goes with the service.
class CornerNotificationsImpl : public CornerNotifications
{
public:
    CornerNotificationsImpl(ViewContext* viewContext, QObject* parent);

    void showNewVisitorNotification(const QList<qint64>& visitorIds) override;
    void showNewMessageNotification(qint64 roomId, qint64 textMessageId) override;
    void showNewCallNotification(qint64 roomId) override;
    void showOperatorPresenceChangedNotification(qint64 operatorNumber) override;

private:
    static bool hasRoom();
    void adoptNotification(NotificationWidget* notification);

    ViewContext* m_viewContext;
};

} // namespace corner_notifications_impl
