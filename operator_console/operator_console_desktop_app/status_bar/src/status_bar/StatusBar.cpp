/*
 * Fixes the bar's height from its font, paints the background and top edge from the palette, and
 * fits the one child widget that holds the contents to the bar at each resize.
 */
#include "status_bar/StatusBar.h"

#include "status_bar/impl/StatusBarWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"

#include <QFontMetrics>
#include <QPainter>

StatusBar::StatusBar(ViewContext* viewContext, QWidget* parent)
    : QStatusBar(parent)
    , m_statusBarWidget(new status_bar_impl::StatusBarWidget(viewContext, this))
{
    // The labels cover the bar; a size grip would only sit in their way.
    setSizeGripEnabled(false);
    // A font 15 high gives 19.5, cut to 19. Equal minimum and maximum keep layouts from changing
    // it.
    const int barHeight = int(QFontMetrics(font()).height() * 1.3);
    setMinimumHeight(barHeight);
    setMaximumHeight(barHeight);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    painter.fillRect(rect(), palette->bg2());
    PaintUtil::drawFrameEdges(palette->shade2(), Qt::TopEdge, &painter);
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    const DpiInfo dpi(this);
    // Unscaled, a bar 400 wide gives a child 378 wide starting at 6, with 16 left free on the
    // right.
    m_statusBarWidget->setGeometry(dpi.scaledX(6), 0, width() - dpi.scaledX(16) - dpi.scaledX(6), height());
}
