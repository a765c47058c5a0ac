/*
 * Turns each request into a notification widget of the matching kind, unless the notification
 * manager is full. A request that finds no room is dropped, not queued for later. Every widget
 * that is made passes through adoptNotification(), which ties it to the life of this service and
 * to the main window coming to the front.
 */
#include "corner_notifications/impl/CornerNotificationsImpl.h"

#include "corner_notifications/impl/MainWindowForegroundStateWatcher.h"
#include "corner_notifications/impl/NewCallNotification.h"
#include "corner_notifications/impl/NewMessageNotification.h"
#include "corner_notifications/impl/NewVisitorNotification.h"
#include "corner_notifications/impl/NotificationIcons.h"
#include "corner_notifications/impl/OperatorPresenceChangedNotification.h"

#include "view_context/ViewContext.h"

#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

namespace corner_notifications_impl {

CornerNotificationsImpl::CornerNotificationsImpl(ViewContext* viewContext, QObject* parent)
    : CornerNotifications(parent)
    , m_viewContext(viewContext)
{
    NotificationIcons::instance();
}

// A notification the full corners would turn away is not made at all: with
// the main window in the tray every message of a busy site asks for one.
bool CornerNotificationsImpl::hasRoom()
{
    return !NotificationManager::instance()->isFull();
}

// The whole list goes into a single notification, however many visitors it names.
void CornerNotificationsImpl::showNewVisitorNotification(const QList<qint64>& visitorIds)
{
    if (hasRoom())
        adoptNotification(new NewVisitorNotification(m_viewContext, visitorIds));
}

void CornerNotificationsImpl::showNewMessageNotification(qint64 roomId, qint64 textMessageId)
{
    if (hasRoom())
        adoptNotification(new NewMessageNotification(m_viewContext, roomId, textMessageId));
}

void CornerNotificationsImpl::showNewCallNotification(qint64 roomId)
{
    if (hasRoom())
        adoptNotification(new NewCallNotification(m_viewContext, roomId));
}

void CornerNotificationsImpl::showOperatorPresenceChangedNotification(qint64 operatorNumber)
{
    if (hasRoom())
        adoptNotification(new OperatorPresenceChangedNotification(m_viewContext, operatorNumber));
}

void CornerNotificationsImpl::adoptNotification(NotificationWidget* notification)
{
    // The service is not made the notification's parent here, so this connection is what removes
    // the notification when the service goes. If the notification goes first, Qt drops the
    // connection.
    connect(this, &QObject::destroyed, notification, &QObject::deleteLater);
    auto* watcher = new MainWindowForegroundStateWatcher(m_viewContext->mainWindowWidget(), this);
    connect(watcher, &MainWindowForegroundStateWatcher::mainWindowRaisedToForeground, notification,
            &NotificationWidget::onMainWindowRaisedToForeground);
    // From here the watcher lives no longer than its notification, so its polling ends when the
    // notification is deleted, even if the main window never came to the front.
    watcher->setParent(notification);
}

} // namespace corner_notifications_impl
