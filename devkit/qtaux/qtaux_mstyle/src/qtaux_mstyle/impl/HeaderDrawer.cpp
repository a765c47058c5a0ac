/*
 * Paints the sections of horizontal headers and their sort arrow, while the base style supplies
 * the label and the places of both. CE_Header runs the steps from back to front: section, label,
 * arrow, with the section's rectangle as clip. Complete vertical headers go to the base style.
 */
#include "qtaux_mstyle/impl/HeaderDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

HeaderDrawer::HeaderDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addControl(QStyle::CE_HeaderEmptyArea);
    m_duty.addControl(QStyle::CE_Header);
    m_duty.addControl(QStyle::CE_HeaderSection);
    m_duty.addPrimitive(QStyle::PE_IndicatorHeaderArrow);
}

void HeaderDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header)
        return;
    const MPalette* palette = paletteOf(widget);
    switch (element) {
    case QStyle::CE_Header: {
        if (header->orientation != Qt::Horizontal) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            baseStyle()->drawControl(element, option, painter, widget);
            return;
        }
        // The clip is saved by hand because the clip set next keeps the label and the arrow inside
        // their own section.
        const bool clipped = painter->hasClipping();
        const QRegion clip = painter->clipRegion();
        painter->setClipRect(header->rect);
        drawControl(QStyle::CE_HeaderSection, option, painter, widget);
        QStyleOptionHeader copy = *header;
        copy.rect = baseStyle()->subElementRect(QStyle::SE_HeaderLabel, header, widget);
        // An invalid rectangle means that the section has no room for a label.
        if (copy.rect.isValid())
            baseStyle()->drawControl(QStyle::CE_HeaderLabel, &copy, painter, widget);
        if (header->sortIndicator != QStyleOptionHeader::None) {
            copy.rect = baseStyle()->subElementRect(QStyle::SE_HeaderArrow, option, widget);
            drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &copy, painter, widget);
        }
        painter->setClipRegion(clip);
        // Must follow setClipRegion(), which switches clipping on even if it was off before.
        painter->setClipping(clipped);
        return;
    }
    case QStyle::CE_HeaderSection:
        // Tested before hovering, since a pressed section is normally under the mouse as well.
        // darker(200) halves the brightness.
        if (header->state & QStyle::State_Sunken) {
            painter->fillRect(header->rect, palette->selection().darker(200));
        } else if (header->state & QStyle::State_MouseOver) {
            painter->fillRect(header->rect, palette->selection());
        } else {
            painter->fillRect(header->rect, header->palette.color(QPalette::Base));
            painter->save();
            setViewport(painter, header->rect);
            // Only the right and bottom edges are drawn, so neighbouring sections share one line
            // instead of doubling it.
            PaintUtil::drawFrameEdges(palette->shade1(), Qt::RightEdge | Qt::BottomEdge, painter);
            painter->restore();
        }
        return;
    default: // CE_HeaderEmptyArea
        painter->fillRect(header->rect, header->palette.brush(QPalette::Base));
        return;
    }
}

void HeaderDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header)
        return;
    if (header->orientation != Qt::Horizontal) {
        baseStyle()->drawPrimitive(element, option, painter, widget);
        return;
    }
    if (header->sortIndicator == QStyleOptionHeader::None)
        return;
    const DpiInfo dpi = dpiOf(widget);
    const MPalette* palette = paletteOf(widget);
    // Setting the lowest bit makes the width odd, which gives the chevron a centre column: 8
    // becomes 9, 7 stays 7.
    const int w = dpi.scaledX(7) | 1;
    // Width 7 gives height 4, so each arm moves one row per column, a clean diagonal.
    const int h = w / 2 + 1;
    const int x0 = header->rect.left() + (header->rect.width() - w) / 2;
    const int y0 = header->rect.top() + dpi.scaledY(2);
    // SortUp points down and SortDown up, as the platform draws them.
    const bool up = header->sortIndicator == QStyleOptionHeader::SortUp;
    // With x0 and y0 at 0 and width 7, SortUp gives (0, 0), (3, 3), (6, 0) and SortDown (0, 3),
    // (3, 0), (6, 3).
    QPolygon chevron;
    if (up)
        chevron << QPoint(x0, y0) << QPoint(x0 + w / 2, y0 + h - 1) << QPoint(x0 + w - 1, y0);
    else
        chevron << QPoint(x0, y0 + h - 1) << QPoint(x0 + w / 2, y0) << QPoint(x0 + w - 1, y0 + h - 1);
    const QPen previousPen = painter->pen();
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(palette->text(1), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->drawPolyline(chevron);
    // The second line nests inside the first: the ends move in by one and the tip moves one
    // towards the open side. SortUp becomes (1, 0), (3, 2), (5, 0).
    chevron[0].rx() += 1;
    chevron[2].rx() -= 1;
    chevron[1].ry() += up ? -1 : 1;
    painter->setPen(QPen(palette->text(2), 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->drawPolyline(chevron);
    // The caller goes on with the same painter, so its pen and antialiasing are put back.
    painter->setPen(previousPen);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

} // namespace mstyle_impl
