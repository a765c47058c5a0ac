/*
 * Shows and hides a section's body along with its own checked state and paints the bar behind the
 * check box. Attaching a body and toggling the switch both end in updateWidgetVisibility(), so the
 * two cannot drift apart.
 */
#include "side_bar/impl/HeaderSwitch.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"

#include <QPainter>

namespace side_bar_impl {

HeaderSwitch::HeaderSwitch(const QString& text, QWidget* parent)
    : MCheckBox(text, parent)
{
    setFixedHeight(DpiInfo(this).scaledY(40));
    FontUtil::stepFontSize(1, this);
    setMode(MCheckBox::UpDownSwitch);
    setTextAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    connect(this, &MCheckBox::toggled, this, &HeaderSwitch::updateWidgetVisibility);
}

void HeaderSwitch::setWidget(QWidget* widget)
{
    m_widget = widget;
    updateWidgetVisibility();
}

void HeaderSwitch::updateWidgetVisibility()
{
    // Null before setWidget() and again once the body has been deleted, as the QPointer clears
    // itself.
    if (m_widget)
        m_widget->setVisible(isChecked());
}

void HeaderSwitch::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, since a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        const MPalette* palette = MPalette::fromObject(this);
        painter.fillRect(rect(), palette->bg3());
        if (!isChecked())
            PaintUtil::drawFrameEdges(palette->bg2(), Qt::BottomEdge, &painter);
    }
    MCheckBox::paintEvent(event);
}

} // namespace side_bar_impl
