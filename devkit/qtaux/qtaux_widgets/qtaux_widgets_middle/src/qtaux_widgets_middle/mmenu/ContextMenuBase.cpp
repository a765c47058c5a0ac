/*
 * A request stores the position and queues a zero timer; a second request before it fires
 * overwrites the position that both timers then use.
 */
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

#include <QCursor>
#include <QTimer>

ContextMenuBase::ContextMenuBase(QWidget* parent)
    : QMenu(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

ContextMenuBase::~ContextMenuBase() = default;

void ContextMenuBase::popup()
{
    popup(QCursor::pos());
}

void ContextMenuBase::popup(const QPoint& pos)
{
    m_pos = pos;
    QTimer::singleShot(0, this, &ContextMenuBase::popupByTimer);
}

void ContextMenuBase::popupByTimer()
{
    QMenu::popup(m_pos);
}
