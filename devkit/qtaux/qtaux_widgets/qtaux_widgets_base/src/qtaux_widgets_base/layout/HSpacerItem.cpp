/*
 * Decides anew at each sizeHint() call, from the item after it in the layout, whether to ask for
 * its width or for nothing; the first call that meets a widget there also sets up the watcher.
 */
#include "qtaux_widgets_base/layout/HSpacerItem.h"

#include "qtaux_core/prime/EventWatcher.h"

#include <QDebug>
#include <QLayout>
#include <QWidget>

HSpacerItem::HSpacerItem(int width, QLayout* layout)
    : QSpacerItem(width, 1, QSizePolicy::Maximum, QSizePolicy::Minimum)
    , m_layout(layout)
{
}

QSize HSpacerItem::sizeHint() const
{
    return isSpacingRequired() ? QSpacerItem::sizeHint() : QSize(0, 0);
}

bool HSpacerItem::isSpacingRequired() const
{
    if (!m_layout)
        return false;
    const int next = m_layout->indexOf(const_cast<HSpacerItem*>(this)) + 1;
    if (next >= m_layout->count())
        return true;
    QLayoutItem* item = m_layout->itemAt(next);
    if (!item) {
        qCritical() << "nullptr encountered";
        return false;
    }
    QWidget* widget = item->widget();
    if (!widget)
        return true;
    if (!m_eventWatcher) {
        m_eventWatcher = new EventWatcher(widget, {QEvent::Show, QEvent::Hide}, widget);
        QObject::connect(m_eventWatcher, &EventWatcher::eventReceived, m_layout, [layout = m_layout] {
            layout->invalidate();
        });
    }
    // isHidden() stays false for a child that is unseen merely because its window is not shown
    // yet, so the gap already counts then.
    return !widget->isHidden();
}
