#include "corner_notifications/impl/linux/OwnMoveEcho.h"

#include <QByteArray>
#include <QRect>
#include <QWidget>

#include <xcb/xproto.h>

namespace corner_notifications_impl {

bool isOwnMoveEcho(const QWidget* window, const QByteArray& eventType, const void* message)
{
    if (!message || eventType != QByteArrayLiteral("xcb_generic_event_t"))
        return false;
    // A notice sent by another client has the high bit set: never an echo.
    if (static_cast<const xcb_generic_event_t*>(message)->response_type != XCB_CONFIGURE_NOTIFY)
        return false;
    const auto* notice = static_cast<const xcb_configure_notify_event_t*>(message);
    if (!notice->override_redirect || window->internalWinId() == 0
        || notice->window != xcb_window_t(window->internalWinId()) || notice->event != notice->window)
        return false;
    // The server speaks device pixels: only where they are the window's own.
    if (window->devicePixelRatioF() != 1.0)
        return false;
    const QRect geometry = window->geometry();
    return notice->border_width == 0 && notice->x == geometry.x() && notice->y == geometry.y()
        && notice->width == geometry.width() && notice->height == geometry.height();
}

} // namespace corner_notifications_impl
