/*
 * Sets up a frameless, transparent scroll area and ties the content's width to its own on each
 * resize.
 */
#include "side_bar/impl/SideBarScrollArea.h"

#include "qtaux_widgets_base/common/MScrollBar.h"

#include <QEvent>

namespace side_bar_impl {

SideBarScrollArea::SideBarScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    QPalette transparent = palette();
    transparent.setColor(QPalette::Window, Qt::transparent);
    setPalette(transparent);
}

bool SideBarScrollArea::event(QEvent* event)
{
    // A resize can arrive before a widget is set. The fixed width stops wide content from
    // stretching sideways, where no scroll bar could reach it.
    if (event->type() == QEvent::Resize && widget())
        widget()->setFixedWidth(width());
    return QScrollArea::event(event);
}

} // namespace side_bar_impl
