/*
 * Splits scroll bars by widget class: thin ones are painted here, the others go to the wrapped
 * style. For a thin bar the complex control paints no groove or buttons; it narrows a copy of the
 * option to the thumb and sends that through the proxy as a slider element. The element method
 * then paints the pill, or a triangle when it is asked for one of the line buttons under the
 * mouse.
 */
#include "qtaux_mstyle/impl/ScrollBarDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

namespace mstyle_impl {

ScrollBarDrawer::ScrollBarDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addComplexControl(QStyle::CC_ScrollBar);
    m_duty.addControl(QStyle::CE_ScrollBarAddLine);
    m_duty.addControl(QStyle::CE_ScrollBarSubLine);
    m_duty.addControl(QStyle::CE_ScrollBarSlider);
}

bool ScrollBarDrawer::isThinScrollBar(const QWidget* widget)
{
    // The test follows the class hierarchy by name, so subclasses count too. Without a widget the
    // answer is false and the platform look is used.
    return widget && widget->inherits("MScrollBar");
}

void ScrollBarDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawComplexControl(control));
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar || !isThinScrollBar(widget)) {
        // The platform's scroll bar, drawn as it draws it: without antialiasing.
        painter->setRenderHint(QPainter::Antialiasing, false);
        baseStyle()->drawComplexControl(control, option, painter, widget);
        return;
    }
    if (!(bar->subControls & QStyle::SC_ScrollBarSlider))
        return;
    QStyleOptionSlider copy = *bar;
    // Only the thumb's rectangle is passed on, because the element method takes the option's
    // rectangle as the full area of the part.
    copy.rect = proxy()->subControlRect(control, bar, QStyle::SC_ScrollBarSlider, widget);
    if (!copy.rect.isValid())
        return;
    // The pressed state describes the whole bar, so it is kept for the thumb only when the thumb
    // is the active part.
    if (!(bar->activeSubControls & QStyle::SC_ScrollBarSlider))
        copy.state &= ~QStyle::State_Sunken;
    proxy()->drawControl(QStyle::CE_ScrollBarSlider, &copy, painter, widget);
}

void ScrollBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar || !isThinScrollBar(widget)) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        baseStyle()->drawControl(element, option, painter, widget);
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(bar->palette.color(QPalette::Button));
    const bool vertical = bar->orientation == Qt::Vertical;
    const bool hovered = bar->state & QStyle::State_MouseOver;
    const QRect& rect = bar->rect;

    if (element == QStyle::CE_ScrollBarSlider) {
        const int across = vertical ? rect.width() : rect.height();
        // The pill grows from 5 to 8 scaled units under the mouse but never beyond the bar's
        // breadth: if scaling leaves 8 as it is, a bar 6 wide gets a pill 6 thick.
        const int thickness = qMin(dpiOf(widget).scaledX(hovered ? 8 : 5), across);
        const QSize size = vertical ? QSize(thickness, rect.height()) : QSize(rect.width(), thickness);
        const QRect pill = QStyle::alignedRect(bar->direction, Qt::AlignCenter, size, rect);
        painter->drawRoundedRect(pill, thickness / 2.0, thickness / 2.0);
        return;
    }
    // The line buttons stay invisible until hovered, and an empty rectangle leaves no room for a
    // triangle.
    if (!hovered || rect.isEmpty())
        return;
    // An equilateral triangle centred in the button, its base across the bar.
    const qreal heightFactor = std::sqrt(3.0) / 2;
    // The base runs across the bar and the extent along it. A button 10 wide gives an extent of
    // about 8.66; if only 6 are free along the bar, the extent becomes 6 and the base shrinks to
    // about 6.93, which keeps the sides equal.
    qreal base = vertical ? rect.width() : rect.height();
    qreal extent = base * heightFactor;
    const qreal room = vertical ? rect.height() : rect.width();
    if (extent > room) {
        extent = room;
        base = room / heightFactor;
    }
    const QSizeF size = vertical ? QSizeF(base, extent) : QSizeF(extent, base);
    const QRectF box(QRectF(rect).center() - QPointF(size.width() / 2, size.height() / 2), size);
    const qreal x = box.x(), y = box.y(), w = box.width(), h = box.height();
    const bool add = element == QStyle::CE_ScrollBarAddLine;
    QPolygonF triangle;
    // The tip points right or down for the add button and left or up for the other one.
    if (!vertical && add)
        triangle << QPointF(x, y) << QPointF(x + w, y + h / 2) << QPointF(x, y + h);
    else if (!vertical)
        triangle << QPointF(x, y + h / 2) << QPointF(x + w, y) << QPointF(x + w, y + h);
    else if (add)
        triangle << QPointF(x, y) << QPointF(x + w, y) << QPointF(x + w / 2, y + h);
    else
        triangle << QPointF(x, y + h) << QPointF(x + w / 2, y) << QPointF(x + w, y + h);
    painter->drawPolygon(triangle, Qt::OddEvenFill);
}

} // namespace mstyle_impl
