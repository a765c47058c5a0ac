#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QTimer;
class QWidget;

namespace notification_area_impl {

class NotificationHandler;

// The notifications of one screen corner, oldest (nearest the corner) first.
// While any of them moves or fades, a 20 ms tick fades closing ones out and
// slides the rest towards the corner to close gaps; a standing stack does
// not tick, and wakes when the first lifetime ends.
class NotificationStack : public QObject
{
public:
    explicit NotificationStack(int corner);
    ~NotificationStack() override;

    int corner() const { return m_corner; }
    bool isLeft() const { return m_corner == 0 || m_corner == 2; }
    bool isTop() const { return m_corner == 0 || m_corner == 1; }
    int count() const { return m_handlers.size(); }
    const QList<NotificationHandler*>& handlers() const { return m_handlers; }
    bool isTicking() const;
    // Ticking, or the lifetime of a standing one is over before its wake-up
    // came (a test's clock can jump there).
    bool isDue() const;
    // For tests: the ticks run so far.
    int tickCount() const { return m_tickCount; }

    void put(QWidget* widget, qint64 lifetimeMillis);
    void withdraw(QWidget* widget);
    void clear();
    void tick();

private:
    QRect availableArea() const;
    void wake();
    void onLifetimeEnd();
    // After a tick: ticks on while anything moves or fades, and waits for
    // the earliest lifetime of the standing ones.
    void schedule(bool moving);

    int m_corner;
    QTimer* m_timer;
    QTimer* m_lifetimeTimer;
    QList<NotificationHandler*> m_handlers;
    int m_tickCount = 0;
};

} // namespace notification_area_impl
