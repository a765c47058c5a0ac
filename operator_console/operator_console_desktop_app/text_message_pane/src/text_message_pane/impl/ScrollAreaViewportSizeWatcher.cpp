/*
 * Follows the viewport size of the nearest scroll area at or above an object. The constructor
 * climbs the parent widgets once, and a WidgetSizeWatcher on the viewport then supplies both the
 * size and the change signal.
 */
#include "text_message_pane/impl/ScrollAreaViewportSizeWatcher.h"

#include "text_message_pane/impl/WidgetSizeWatcher.h"

#include <QScrollArea>

namespace text_message_pane_impl {

ScrollAreaViewportSizeWatcher::ScrollAreaViewportSizeWatcher(QObject* object, QObject* parent)
    : QObject(parent)
{
    QScrollArea* scrollArea = nullptr;
    for (QWidget* widget = qobject_cast<QWidget*>(object); widget && !scrollArea; widget = widget->parentWidget())
        scrollArea = qobject_cast<QScrollArea*>(widget);
    if (!scrollArea || !scrollArea->viewport()) {
        // Deletion waits for the event loop, so findOrCreate still returns this object, which
        // reports 0 x 0 until then.
        deleteLater();
        return;
    }
    m_sizeWatcher = new WidgetSizeWatcher(scrollArea->viewport(), this);
    connect(m_sizeWatcher, &QObject::destroyed, this, &QObject::deleteLater);
    connect(m_sizeWatcher, &WidgetSizeWatcher::changed, this, &ScrollAreaViewportSizeWatcher::changed);
}

ScrollAreaViewportSizeWatcher* ScrollAreaViewportSizeWatcher::find(QObject* object)
{
    if (!object)
        return nullptr;
    // Direct children only: a watcher that belongs to a nested widget must not be taken for this
    // object's own.
    return object->findChild<ScrollAreaViewportSizeWatcher*>(QString(), Qt::FindDirectChildrenOnly);
}

ScrollAreaViewportSizeWatcher* ScrollAreaViewportSizeWatcher::findOrCreate(QObject* object)
{
    if (!object)
        return nullptr;
    if (ScrollAreaViewportSizeWatcher* watcher = find(object))
        return watcher;
    return new ScrollAreaViewportSizeWatcher(object, object);
}

QSize ScrollAreaViewportSizeWatcher::viewportSize() const
{
    return m_sizeWatcher ? m_sizeWatcher->size() : QSize(0, 0);
}

} // namespace text_message_pane_impl
