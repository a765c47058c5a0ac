/*
 * Loads the SVG icons of the notifications from the application's Qt resources and draws them at
 * one common size.
 */
#include "corner_notifications/impl/NotificationIcons.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/IconSet.h"

#include <QImage>

OC_ICON_SET_INSTANCE(corner_notifications_impl::NotificationIcons, corner_notifications)

namespace corner_notifications_impl {

NotificationIcons::NotificationIcons()
{
    // The ":/" prefix means the Qt resource system, so the files have to be built in under these
    // names; nothing is read from the disk.
    const QString folder = QStringLiteral(":/corner_notifications/");
    newVisitor.load(folder + QStringLiteral("new-visitor-icon.svg"));
    message.load(folder + QStringLiteral("message-icon.svg"));
    operatorIcon.load(folder + QStringLiteral("operator-icon.svg"));
    operatorOnline.load(folder + QStringLiteral("operator-online-icon.svg"));
    operatorOffline.load(folder + QStringLiteral("operator-offline-icon.svg"));
    operatorAway.load(folder + QStringLiteral("operator-away-icon.svg"));
    visitor.load(folder + QStringLiteral("visitor-icon.svg"));
    file.load(folder + QStringLiteral("file-icon.svg"));
    info.load(folder + QStringLiteral("info-icon.svg"));
    offline.load(folder + QStringLiteral("offline-icon.svg"));
    online.load(folder + QStringLiteral("online-icon.svg"));
}

QImage NotificationIcons::toImage(const SvgIcon& icon, const QPaintDevice* device)
{
    // An icon that is not square is stretched to the square, so each takes the same room beside
    // the text.
    return icon.toImage(QSizeF(36, 36), DpiInfo(device), Qt::IgnoreAspectRatio);
}

} // namespace corner_notifications_impl
