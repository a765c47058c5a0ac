#pragma once

#include <QtGlobal>

#include <memory>

class QRect;
class QScreen;
class QWidget;

namespace notification_area_impl {
class NotificationManagerImpl;
}

// Places small top-level notification windows in the corners of the primary
// screen, stacks them without gaps, keeps at most eight, and fades each out
// when its time is up or it is withdrawn. Callers hand over a ready top-level
// widget and its lifetime; the manager owns it from then on.
class NotificationManager
{
public:
    // The process's manager, made on first use; it ends with the application,
    // deleting the windows it still holds while they can still be deleted.
    static NotificationManager* instance();

    NotificationManager();
    ~NotificationManager();

    // Eight or more notifications are held (fading ones included).
    bool isFull() const;
    int count() const;
    // Corner: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; any
    // other value takes the screen's default corner (away from its task bar).
    void putNotification(QWidget* notification, qint64 lifetimeMillis, int corner);
    // Starts the fade-out of that notification; an unknown widget is ignored.
    void removeNotification(QWidget* notification);
    // Deletes every notification at once.
    void clear();

    // The screen the notifications go to, whichever screen the operator's
    // windows are on: the primary screen.
    static QScreen* screen();
    static int defaultCorner(const QRect& geometry, const QRect& availableGeometry);

    // For tests: runs the steps of every corner, without waiting for their
    // timer, until nothing moves or fades any more (at most 200 steps, four
    // seconds of the notifications' time), deleting the faded ones.
    void settleForTest();

    notification_area_impl::NotificationManagerImpl* impl() const { return m_impl.get(); }

private:
    std::unique_ptr<notification_area_impl::NotificationManagerImpl> m_impl;
};
