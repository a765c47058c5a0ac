#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

#include "qtaux_widgets_top/notification_manager/impl/NotificationManagerImpl.h"
#include "qtaux_widgets_top/notification_manager/impl/NotificationStack.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace notification_manager_cpp {

// The screen of the operator's main window: the active window's, else that
// of the first visible main window, else the primary screen.
QScreen* mainWindowScreen()
{
    if (QWidget* active = QApplication::activeWindow())
        return active->screen();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window->screen();
    }
    return QGuiApplication::primaryScreen();
}

QScreen* (*screenProvider)() = &mainWindowScreen;

} // namespace notification_manager_cpp

NotificationManager* NotificationManager::instance()
{
    static NotificationManager manager;
    return &manager;
}

NotificationManager::NotificationManager()
    : m_impl(std::make_unique<notification_area_impl::NotificationManagerImpl>())
{
}

NotificationManager::~NotificationManager()
{
    m_impl->clear();
}

bool NotificationManager::isFull() const
{
    return m_impl->isFull();
}

int NotificationManager::count() const
{
    return m_impl->count();
}

void NotificationManager::putNotification(QWidget* notification, qint64 lifetimeMillis, int corner)
{
    m_impl->putNotification(notification, lifetimeMillis, corner);
}

void NotificationManager::removeNotification(QWidget* notification)
{
    m_impl->removeNotification(notification);
}

void NotificationManager::clear()
{
    m_impl->clear();
}

void NotificationManager::setScreenProvider(QScreen* (*provider)())
{
    notification_manager_cpp::screenProvider = provider ? provider : &notification_manager_cpp::mainWindowScreen;
}

QScreen* NotificationManager::screen()
{
    return notification_manager_cpp::screenProvider();
}

int NotificationManager::defaultCorner(const QRect& geometry, const QRect& availableGeometry)
{
    if (geometry.top() < availableGeometry.top())
        return 1;
    if (geometry.left() < availableGeometry.left())
        return 2;
    return 3;
}

void NotificationManager::settleForTest()
{
    for (int step = 0; step < 200; ++step) {
        bool ticking = false;
        for (int corner = 0; corner < 4; ++corner) {
            if (m_impl->stack(corner)->isTicking()) {
                m_impl->stack(corner)->tick();
                ticking = true;
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!ticking)
            return;
    }
}
