/*
 * Paints a spin box as a flat fill with the frame, the two buttons and a separator on top. The
 * frame and buttons are requested as primitives through the proxy. Arrow buttons are part of this
 * drawer's duty and are painted by its primitive method, while plus and minus symbols are not in
 * its duty. The separator comes last because the arrow buttons fill their whole rectangles and
 * would cover it.
 */
#include "qtaux_mstyle/impl/SpinBoxDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QCursor>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

SpinBoxDrawer::SpinBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addComplexControl(QStyle::CC_SpinBox);
    m_duty.addPrimitive(QStyle::PE_IndicatorSpinUp);
    m_duty.addPrimitive(QStyle::PE_IndicatorSpinDown);
}

void SpinBoxDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawComplexControl(control));
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (!spinBox)
        return;
    const MPalette* palette = paletteOf(widget);
    QStyleOptionSpinBox copy = *spinBox;
    painter->setPen(Qt::NoPen);
    painter->fillRect(option->rect, baseFill(palette, option->state & QStyle::State_Enabled));

    // The frame is outlined along the viewport, so the viewport is narrowed to the frame's
    // rectangle. The save and restore pair keeps the change from moving the buttons painted next.
    if (spinBox->frame) {
        painter->save();
        setViewport(painter, baseStyle()->subControlRect(control, option, QStyle::SC_SpinBoxFrame, widget));
        proxy()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
        painter->restore();
    }
    // Without buttons there is nothing to separate, so the separator is skipped as well.
    if (spinBox->buttonSymbols == QAbstractSpinBox::NoButtons)
        return;
    const bool arrows = spinBox->buttonSymbols == QAbstractSpinBox::UpDownArrows;
    const QRect up = baseStyle()->subControlRect(control, option, QStyle::SC_SpinBoxUp, widget);
    const QRect down = baseStyle()->subControlRect(control, option, QStyle::SC_SpinBoxDown, widget);
    // One copy serves both requests with only its rectangle changed; the caller's option stays
    // untouched.
    copy.rect = up;
    proxy()->drawPrimitive(arrows ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinPlus, &copy, painter, widget);
    copy.rect = down;
    proxy()->drawPrimitive(arrows ? QStyle::PE_IndicatorSpinDown : QStyle::PE_IndicatorSpinMinus, &copy, painter,
                           widget);
    painter->save();
    // The area runs from the buttons' left side to the right end over the full height, so its left
    // edge is the separator: a box from 0 to 99 with buttons at 80 gets the line at 80.
    setViewport(painter, QRect(QPoint(up.left(), option->rect.top()), option->rect.bottomRight()));
    PaintUtil::drawFrameEdges(palette->desaturatedBg6(), Qt::LeftEdge, painter);
    painter->restore();
}

void SpinBoxDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    const MPalette* palette = paletteOf(widget);
    const QRect& rect = option->rect;
    // Under the cursor, whatever the mouse buttons do elsewhere.
    const bool hovered = widget && rect.contains(widget->mapFromGlobal(QCursor::pos()));
    // The cursor is read at paint time, so the light changes only when the button is repainted.
    painter->fillRect(rect, hovered ? palette->selection() : baseFill(palette, option->state & QStyle::State_Enabled));

    const QSize box = dpiOf(widget).scaledSize(7, 4);
    // Centres the box that holds the triangle. Dividing by 2.0 keeps half units: a box 7 wide in a
    // button 16 wide starts 4.5 from its left.
    const QRectF triangle(rect.left() + (rect.width() - box.width()) / 2.0,
                          rect.top() + (rect.height() - box.height()) / 2.0, box.width(), box.height());
    const qreal middle = triangle.left() + triangle.width() / 2;
    QPolygonF points;
    // Up has its tip in the middle of the top edge, and down is the same shape mirrored.
    if (element == QStyle::PE_IndicatorSpinUp)
        points << QPointF(middle, triangle.top()) << triangle.bottomLeft() << triangle.bottomRight();
    else
        points << QPointF(middle, triangle.bottom()) << triangle.topLeft() << triangle.topRight();
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette->text(1));
    painter->drawPolygon(points);
}

} // namespace mstyle_impl
