#include "qtaux_widgets_top/notification_manager/impl/NotificationStack.h"

#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"

#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace notification_area_impl {

namespace notification_stack_cpp {

    // Where a frame of that size goes in the free area of a corner.
    QPoint placement(const QRect& free, const QSize& size, bool left, bool top)
    {
        const int x = left ? free.left() : free.right() - size.width();
        const int y = top ? free.top() : free.bottom() - size.height();
        return QPoint(x, y);
    }

    // Shows the window. Each of its parts asks for its first repaint by a
    // posted request as it is shown; the window system's first exposure of
    // the window may come before those are handled, and then the window is
    // painted twice in a row, the second time for the parts' requests.
    // Handled at once, they make the exposure paint the window once.
    // A repaint may take a part away; the parts are held by QPointer.
    void showForOnePaint(QWidget* window)
    {
        window->show();
        QList<QPointer<QWidget>> parts{window};
        for (QWidget* part : window->findChildren<QWidget*>())
            parts.append(part);
        for (const QPointer<QWidget>& part : std::as_const(parts)) {
            if (part)
                QCoreApplication::sendPostedEvents(part, QEvent::UpdateLater);
        }
    }

} // namespace notification_stack_cpp

NotificationStack::NotificationStack(int corner)
    : m_corner(corner)
    , m_timer(new QTimer(this))
    , m_lifetimeTimer(new QTimer(this))
{
    m_timer->setInterval(20);
    connect(m_timer, &QTimer::timeout, this, &NotificationStack::tick);
    // Never early: a lifetime that has not ended yet would only wake the
    // stack for nothing.
    m_lifetimeTimer->setSingleShot(true);
    m_lifetimeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_lifetimeTimer, &QTimer::timeout, this, &NotificationStack::onLifetimeEnd);
}

NotificationStack::~NotificationStack()
{
    clear();
}

bool NotificationStack::isTicking() const
{
    return m_timer->isActive();
}

bool NotificationStack::isDue() const
{
    if (isTicking())
        return true;
    return std::any_of(m_handlers.cbegin(), m_handlers.cend(), [](const NotificationHandler* handler) {
        return handler->widget() && !handler->isClosing() && handler->isExpired();
    });
}

QRect NotificationStack::availableArea() const
{
    QScreen* screen = NotificationManager::screen();
    return screen ? screen->availableGeometry() : QRect();
}

void NotificationStack::wake()
{
    m_lifetimeTimer->stop();
    if (!m_timer->isActive())
        m_timer->start();
}

void NotificationStack::onLifetimeEnd()
{
    // The first step of the fade comes at once; the ticks go on from there.
    if (!m_timer->isActive())
        tick();
}

void NotificationStack::schedule(bool moving)
{
    if (moving) {
        wake();
        return;
    }
    m_timer->stop();
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const NotificationHandler* handler : std::as_const(m_handlers)) {
        if (handler->widget() && !handler->isClosing())
            earliest = std::min(earliest, handler->remainingMillis());
    }
    if (earliest == std::numeric_limits<qint64>::max()) {
        m_lifetimeTimer->stop();
        return;
    }
    m_lifetimeTimer->start(int(std::clamp<qint64>(earliest, 0, std::numeric_limits<int>::max())));
}

void NotificationStack::put(QWidget* widget, qint64 lifetimeMillis)
{
    using namespace notification_stack_cpp;
    auto* handler = new NotificationHandler(widget, lifetimeMillis);
    // A window deleted from outside leaves the stack at once, so that no
    // dead slot holds its place; the ones further out close the gap.
    connect(widget, &QObject::destroyed, handler, [this, handler] {
        handler->forgetWidget();
        m_handlers.removeOne(handler);
        handler->deleteLater();
        wake();
    });

    QRect free = availableArea();
    if (!m_handlers.isEmpty()) {
        const QRect frame = m_handlers.last()->frame();
        if (isTop())
            free.setTop(frame.bottom() + 1);
        else
            free.setBottom(frame.top());
    }
    if (handler->isFrameless() && !widget->testAttribute(Qt::WA_WState_Created)) {
        // The window is made where it stands, at full opacity: no move of a
        // shown window and no change of its opacity reach the window system.
        // Its size is the one that showing it would give.
        if (!widget->testAttribute(Qt::WA_Resized))
            widget->adjustSize();
        handler->moveTo(placement(free, widget->size(), isLeft(), isTop()));
        widget->setWindowOpacity(1.0);
        showForOnePaint(widget);
    } else {
        // Invisible until it stands at its place.
        widget->setWindowOpacity(0.0);
        showForOnePaint(widget);
        handler->moveTo(placement(free, handler->frame().size(), isLeft(), isTop()));
        widget->setWindowOpacity(1.0);
    }
    m_handlers.append(handler);
    wake();
}

void NotificationStack::withdraw(QWidget* widget)
{
    for (NotificationHandler* handler : std::as_const(m_handlers)) {
        if (handler->widget() == widget) {
            handler->setClosing();
            wake();
        }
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
    ++m_tickCount;
    if (m_handlers.isEmpty()) {
        schedule(false);
        return;
    }
    bool moving = false;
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
            // A faded one's entry goes at the next tick.
            moving = true;
        }
        ++i;
    }
    // Sliding towards the corner.
    const QRect area = availableArea();
    for (int i = 0; i < m_handlers.size(); ++i) {
        NotificationHandler* handler = m_handlers.at(i);
        if (!handler->widget())
            continue;
        const QRect frame = handler->frame();
        const QRect previousFrame = i > 0 ? m_handlers.at(i - 1)->frame() : QRect();
        const int target = isTop() ? (i == 0 ? area.top() : previousFrame.bottom() + 1)
                                   : (i == 0 ? area.bottom() : previousFrame.top() - 1);
        const int gap = isTop() ? frame.top() - target : target - frame.bottom();
        if (gap <= 0)
            continue;
        const int step = std::min(gap, 10);
        handler->moveTo(frame.topLeft() + QPoint(0, isTop() ? -step : step));
        moving = moving || gap > step;
    }
    schedule(moving);
}

} // namespace notification_area_impl
