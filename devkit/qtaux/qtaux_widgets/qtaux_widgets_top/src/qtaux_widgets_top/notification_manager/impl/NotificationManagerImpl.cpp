/*
 * Routes each new notification to one of four corner stacks, and applies counting and removal to
 * all of them, as no record is kept of which stack holds a window.
 */
#include "qtaux_widgets_top/notification_manager/impl/NotificationManagerImpl.h"

#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"

#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

#include <QScreen>
#include <QWidget>

namespace notification_area_impl {

NotificationManagerImpl::NotificationManagerImpl()
{
    for (int corner = 0; corner < 4; ++corner)
        m_stacks[corner] = std::make_unique<NotificationStack>(corner);
}

NotificationManagerImpl::~NotificationManagerImpl()
{
    clear();
}

int NotificationManagerImpl::count() const
{
    int total = 0;
    for (const auto& stack : m_stacks)
        total += stack->count();
    return total;
}

void NotificationManagerImpl::putNotification(QWidget* widget, qint64 lifetimeMillis, int corner)
{
    if (isFull()) {
        // The manager already owns the widget, so a refused one is deleted, but only later, which
        // keeps the caller's pointer valid until control returns to the event loop.
        widget->deleteLater();
        return;
    }
    // Keeps a notification from taking the focus from the window in use.
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    if (corner < 0 || corner > 3) {
        QScreen* screen = NotificationManager::screen();
        // Without a screen there is nothing to compare, so bottom-right is used.
        corner = screen ? NotificationManager::defaultCorner(screen->geometry(), screen->availableGeometry()) : 3;
    }
    m_stacks.at(corner)->put(widget, lifetimeMillis);
}

void NotificationManagerImpl::removeNotification(QWidget* widget)
{
    for (const auto& stack : m_stacks)
        stack->withdraw(widget);
}

void NotificationManagerImpl::clear()
{
    for (const auto& stack : m_stacks)
        stack->clear();
}

} // namespace notification_area_impl
