#pragma once

#include "qtaux_gui/SvgIcon.h"

class QImage;
class QPaintDevice;

namespace corner_notifications_impl {

// The eleven icons of the corner notifications, loaded once for the process.
class NotificationIcons
{
public:
    static const NotificationIcons& instance();

    // The icon drawn 36 × 36 for the device's DPI, aspect ratio ignored.
    static QImage toImage(const SvgIcon& icon, const QPaintDevice* device);

    SvgIcon newVisitor;
    SvgIcon message;
    SvgIcon operatorIcon;
    SvgIcon operatorOnline;
    SvgIcon operatorOffline;
    SvgIcon operatorAway;
    SvgIcon visitor;
    SvgIcon file;
    SvgIcon info;
    SvgIcon offline;
    SvgIcon online;

private:
    NotificationIcons();
};

} // namespace corner_notifications_impl
