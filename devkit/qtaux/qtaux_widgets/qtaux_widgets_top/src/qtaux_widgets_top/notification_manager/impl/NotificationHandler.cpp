#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"

#include <QWidget>

namespace notification_area_impl {

NotificationHandler::NotificationHandler(QWidget* widget, qint64 lifetimeMillis)
    : m_widget(widget)
    , m_timeout(lifetimeMillis, 0)
{
}

NotificationHandler::~NotificationHandler()
{
    delete m_widget;
}

} // namespace notification_area_impl
