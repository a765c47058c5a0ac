/*
 * Gives the process one shared notification manager and forwards its work to the implementation
 * object, which spreads it over four corner stacks. The shared instance is made on first use and
 * destroyed by a post routine of the application, while widgets can still be deleted.
 */
#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

#include "qtaux_widgets_top/notification_manager/impl/NotificationManagerImpl.h"
#include "qtaux_widgets_top/notification_manager/impl/NotificationStack.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace notification_manager_cpp {

NotificationManager* g_instance = nullptr;

void destroyInstance()
{
    // The pointer is cleared before the destructor runs, so nothing can reach a half-destroyed
    // manager through it.
    delete std::exchange(g_instance, nullptr);
}

} // namespace notification_manager_cpp

NotificationManager* NotificationManager::instance()
{
    using namespace notification_manager_cpp;
    if (g_instance == nullptr) {
        g_instance = new NotificationManager;
        // Called as the application ends, before it takes its widgets down.
        qAddPostRoutine(&destroyInstance);
    }
    return g_instance;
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

QScreen* NotificationManager::screen()
{
    return QGuiApplication::primaryScreen();
}

// The task bar's side is read from the edge where the available area starts later than the screen.
// With a screen top of 0 and an available top of 40 the bar is at the top, so the result is 1,
// top-right. A bar at the bottom or right leaves both edges equal and gives 3.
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
            if (m_impl->stack(corner)->isDue()) {
                m_impl->stack(corner)->tick();
                ticking = true;
            }
        }
        // A faded window is released with deleteLater(), which needs an event loop; delivering
        // those events here lets its entry leave the stack.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!ticking)
            return;
    }
}
