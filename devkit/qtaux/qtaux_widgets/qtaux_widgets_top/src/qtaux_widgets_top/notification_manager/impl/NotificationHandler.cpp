#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"

#include <QWidget>

namespace notification_area_impl {

NotificationHandler::NotificationHandler(QWidget* widget, qint64 lifetimeMillis)
    : m_widget(widget)
    , m_timeout(lifetimeMillis, 0)
    , m_frameless(widget->windowFlags() & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint))
    , m_position(widget->pos())
{
}

NotificationHandler::~NotificationHandler()
{
    delete m_widget;
}

QRect NotificationHandler::frame() const
{
    if (!m_widget)
        return QRect();
    return m_frameless ? QRect(m_position, m_widget->size()) : m_widget->frameGeometry();
}

void NotificationHandler::moveTo(const QPoint& topLeft)
{
    if (!m_widget)
        return;
    if (!m_frameless) {
        if (topLeft != m_widget->frameGeometry().topLeft() || !m_widget->testAttribute(Qt::WA_Moved))
            m_widget->move(topLeft);
        return;
    }
    if (topLeft == m_position && m_widget->testAttribute(Qt::WA_Moved))
        return;
    m_position = topLeft;
    // Geometry, not move(): a window's move() asks for its frame first.
    m_widget->setGeometry(QRect(topLeft, m_widget->size()));
}

} // namespace notification_area_impl
