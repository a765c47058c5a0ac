/*
 * Relays the resize events of one widget as changed(), and schedules its own deletion when it gets
 * no widget or when the widget's deferred deletion arrives.
 */
#include "text_message_pane/impl/WidgetSizeWatcher.h"

#include <QEvent>

namespace text_message_pane_impl {

WidgetSizeWatcher::WidgetSizeWatcher(QWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
    if (widget)
        widget->installEventFilter(this);
    else
        deleteLater();
}

QSize WidgetSizeWatcher::size() const
{
    return m_widget ? m_widget->size() : QSize();
}

bool WidgetSizeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget) {
        // The filter runs before the widget's resizeEvent(), but size() already gives the new
        // size.
        if (event->type() == QEvent::Resize)
            emit changed();
        else if (event->type() == QEvent::DeferredDelete)
            deleteLater();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace text_message_pane_impl
