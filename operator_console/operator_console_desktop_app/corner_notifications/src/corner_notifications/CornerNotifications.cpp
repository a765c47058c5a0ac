/*
 * Makes the concrete service behind the abstract interface, so that callers need no header from
 * impl.
 */
#include "corner_notifications/CornerNotifications.h"

#include "corner_notifications/impl/CornerNotificationsImpl.h"

CornerNotifications* CornerNotifications::create(ViewContext* viewContext, QObject* parent)
{
    return new corner_notifications_impl::CornerNotificationsImpl(viewContext, parent);
}
