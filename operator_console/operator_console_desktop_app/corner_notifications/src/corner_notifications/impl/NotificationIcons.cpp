#include "corner_notifications/impl/NotificationIcons.h"

#include "DpiInfo.h"

#include <QImage>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void initCornerNotificationsResources()
{
    Q_INIT_RESOURCE(corner_notifications);
}

namespace corner_notifications_impl {

static SvgIcon loadNotificationIcon(const char* fileName)
{
    SvgIcon icon;
    icon.load(QStringLiteral(":/corner_notifications/") + QLatin1String(fileName));
    return icon;
}

NotificationIcons::NotificationIcons()
{
    initCornerNotificationsResources();
    newVisitor = loadNotificationIcon("new-visitor-icon.svg");
    message = loadNotificationIcon("message-icon.svg");
    operatorIcon = loadNotificationIcon("operator-icon.svg");
    operatorOnline = loadNotificationIcon("operator-online-icon.svg");
    operatorOffline = loadNotificationIcon("operator-offline-icon.svg");
    operatorAway = loadNotificationIcon("operator-away-icon.svg");
    visitor = loadNotificationIcon("visitor-icon.svg");
    file = loadNotificationIcon("file-icon.svg");
    info = loadNotificationIcon("info-icon.svg");
    offline = loadNotificationIcon("offline-icon.svg");
    online = loadNotificationIcon("online-icon.svg");
}

const NotificationIcons& NotificationIcons::instance()
{
    static const NotificationIcons icons;
    return icons;
}

QImage NotificationIcons::toImage(const SvgIcon& icon, const QPaintDevice* device)
{
    return icon.toImage(QSizeF(36, 36), DpiInfo(device), Qt::IgnoreAspectRatio);
}

} // namespace corner_notifications_impl
