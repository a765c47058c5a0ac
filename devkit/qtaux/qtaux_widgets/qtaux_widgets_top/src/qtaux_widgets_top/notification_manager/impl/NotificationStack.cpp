#include "qtaux_widgets_top/notification_manager/impl/NotificationStack.h"

#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"

#include "qtaux_widgets_top/notification_manager/NotificationManager.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace notification_area_impl {

NotificationStack::NotificationStack(int corner)
    : m_corner(corner)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &NotificationStack::tick);
}

NotificationStack::~NotificationStack()
{
    clear();
}

bool NotificationStack::isTicking() const
{
    return m_timer->isActive();
}

QRect NotificationStack::availableArea() const
{
    QScreen* screen = NotificationManager::screen();
    return screen ? screen->availableGeometry() : QRect();
}

void NotificationStack::put(QWidget* widget, qint64 lifetimeMillis)
{
    auto* handler = new NotificationHandler(widget, lifetimeMillis);
    // A window deleted from outside leaves the stack at once, so that no
    // dead slot holds its place.
    connect(widget, &QObject::destroyed, handler, [this, handler] {
        handler->forgetWidget();
        m_handlers.removeOne(handler);
        handler->deleteLater();
    });
    widget->setWindowOpacity(0.0);
    widget->show();

    QRect free = availableArea();
    if (!m_handlers.isEmpty()) {
        const QWidget* newest = m_handlers.last()->widget();
        const QRect frame = newest ? newest->frameGeometry() : QRect();
        if (isTop())
            free.setTop(frame.bottom() + 1);
        else
            free.setBottom(frame.top());
    }
    const QRect frame = widget->frameGeometry();
    const int x = isLeft() ? free.left() : free.right() - frame.width();
    const int y = isTop() ? free.top() : free.bottom() - frame.height();
    widget->move(x, y);
    m_handlers.append(handler);
    widget->setWindowOpacity(1.0);
    if (!m_timer->isActive())
        m_timer->start();
}

void NotificationStack::withdraw(QWidget* widget)
{
    for (NotificationHandler* handler : std::as_const(m_handlers)) {
        if (handler->widget() == widget)
            handler->setClosing();
    }
}

void NotificationStack::clear()
{
    const QList<NotificationHandler*> handlers = m_handlers;
    m_handlers.clear();
    qDeleteAll(handlers);
}

void NotificationStack::tick()
{
    if (m_handlers.isEmpty()) {
        m_timer->stop();
        return;
    }
    // Ageing and fading.
    for (int i = 0; i < m_handlers.size();) {
        NotificationHandler* handler = m_handlers.at(i);
        QWidget* widget = handler->widget();
        if (!widget) {
            m_handlers.removeAt(i);
            delete handler;
            continue;
        }
        if (handler->isExpired())
            handler->setClosing();
        if (handler->isClosing()) {
            const double opacity = widget->windowOpacity() - 0.06;
            if (opacity <= 0) {
                widget->setWindowOpacity(0.0);
                widget->deleteLater();
                handler->forgetWidget();
            } else {
                widget->setWindowOpacity(opacity);
            }
        }
        ++i;
    }
    // Sliding towards the corner.
    const QRect area = availableArea();
    for (int i = 0; i < m_handlers.size(); ++i) {
        QWidget* widget = m_handlers.at(i)->widget();
        if (!widget)
            continue;
        const QRect frame = widget->frameGeometry();
        const QWidget* previous = i > 0 ? m_handlers.at(i - 1)->widget() : nullptr;
        const QRect previousFrame = previous ? previous->frameGeometry() : QRect();
        if (isTop()) {
            const int target = i == 0 ? area.top() : previousFrame.bottom() + 1;
            const int gap = frame.top() - target;
            if (gap > 0)
                WidgetUtil::moveWindowBy(widget, 0, -std::min(gap, 10));
        } else {
            const int target = i == 0 ? area.bottom() : previousFrame.top() - 1;
            const int gap = target - frame.bottom();
            if (gap > 0)
                WidgetUtil::moveWindowBy(widget, 0, std::min(gap, 10));
        }
    }
}

} // namespace notification_area_impl
