/*
 * Ties a notification window to its deadline and keeps track of its place, so that the stack can
 * measure and move framed, frameless and unmanaged windows alike.
 */
#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"

#include <QWidget>

namespace notification_area_impl {

NotificationHandler::NotificationHandler(QWidget* widget, qint64 lifetimeMillis)
    : m_widget(widget)
    , m_timeout(lifetimeMillis, 0)
    , m_frameless(widget->windowFlags() & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint))
    , m_ownsPosition(widget->windowFlags() & Qt::BypassWindowManagerHint)
    , m_position(widget->geometry().topLeft())
{
}

NotificationHandler::~NotificationHandler()
{
    // Null after forgetWidget(), and then this does nothing.
    delete m_widget;
}

QRect NotificationHandler::frame() const
{
    if (!m_widget)
        return QRect();
    if (m_ownsPosition)
        return QRect(m_position, m_widget->size());
    return m_frameless ? m_widget->geometry() : m_widget->frameGeometry();
}

void NotificationHandler::moveTo(const QPoint& topLeft)
{
    // A window without WA_Moved is moved even if it already stands there, because the window
    // system may otherwise choose its place when it is shown.
    if (!m_widget || (topLeft == frame().topLeft() && m_widget->testAttribute(Qt::WA_Moved)))
        return;
    m_position = topLeft;
    // Geometry, not move(): a window's move() asks for its frame first.
    if (m_frameless)
        m_widget->setGeometry(QRect(topLeft, m_widget->size()));
    else
        m_widget->move(topLeft);
}

} // namespace notification_area_impl
