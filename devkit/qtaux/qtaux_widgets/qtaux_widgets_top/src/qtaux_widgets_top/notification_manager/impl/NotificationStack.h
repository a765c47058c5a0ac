#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QTimer;
class QWidget;

namespace notification_area_impl {

class NotificationHandler;

// The notifications of one screen corner, oldest (nearest the corner) first.
// While it holds any, a 20 ms tick ages them, fades closing ones out and
// slides the rest towards the corner to close gaps.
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

    void put(QWidget* widget, qint64 lifetimeMillis);
    void withdraw(QWidget* widget);
    void clear();
    void tick();

private:
    QRect availableArea() const;

    int m_corner;
    QTimer* m_timer;
    QList<NotificationHandler*> m_handlers;
};

} // namespace notification_area_impl
