/*
 * Lets the current style draw a line frame, but in a colour taken from MPalette at each paint, so
 * a palette change shows at the next repaint.
 */
#include "qtaux_widgets_middle/misc/ToolBarSeparatorWidget.h"

#include "qtaux_gui/MPalette.h"

#include <QStyleOptionFrame>
#include <QStylePainter>

ToolBarSeparatorWidget::ToolBarSeparatorWidget(Qt::Orientation orientation, QWidget* parent)
    : ToolBarSeparatorWidget(orientation, QFrame::Plain, parent)
{
}

ToolBarSeparatorWidget::ToolBarSeparatorWidget(Qt::Orientation orientation, QFrame::Shadow shadow, QWidget* parent)
    : QFrame(parent)
    , m_orientation(orientation)
{
    setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    setFrameShadow(shadow);
}

void ToolBarSeparatorWidget::paintEvent(QPaintEvent*)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.frameShape = m_orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine;
    // Changed in the option's copy of the palette; setting the widget's own palette while painting
    // would trigger further updates.
    option.palette.setColor(foregroundRole(), MPalette::fromObject(this)->desaturatedBg6());
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_ShapedFrame, option);
}
