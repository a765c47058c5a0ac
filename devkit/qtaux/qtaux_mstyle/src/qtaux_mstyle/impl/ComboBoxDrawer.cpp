/*
 * Paints the combo box body itself, as fill, frame and arrow in that order, and leaves the label
 * to the base style with the focus state removed. The arrow's place also comes from the base
 * style, so that it matches the layout used there.
 */
#include "qtaux_mstyle/impl/ComboBoxDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

ComboBoxDrawer::ComboBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addComplexControl(QStyle::CC_ComboBox);
    m_duty.addControl(QStyle::CE_ComboBoxLabel);
}

void ComboBoxDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawComplexControl(control));
    const MPalette* palette = paletteOf(widget);
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool hovered = option->state & QStyle::State_MouseOver;
    painter->fillRect(option->rect, hovered && enabled ? palette->selection() : baseFill(palette, enabled));
    // No viewport is set here, so the frame follows the one the painter already has.
    proxy()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);

    const DpiInfo dpi = dpiOf(widget);
    const QRect arrowArea = baseStyle()->subControlRect(control, option, QStyle::SC_ComboBoxArrow, widget);
    const QSize side = dpi.scaledSize(8);
    // An arrow area of 20 by 22 with a side of 8 gives margins of 6 and 7, which leaves 8 by 8 in
    // the centre.
    const int dx = (arrowArea.width() - side.width()) / 2;
    const int dy = (arrowArea.height() - side.height()) / 2;
    const QRectF arrow = arrowArea.adjusted(dx, dy, -dx, -dy);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette->text(2));
    // The tip is in the middle of the bottom edge: for that area at the origin, (10, 15) below (6,
    // 7) and (14, 7).
    painter->drawPolygon(QPolygonF({QPointF(arrow.left() + arrow.width() / 2, arrow.bottom()), arrow.topLeft(),
                                    arrow.topRight()}));
}

void ComboBoxDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
        QStyleOptionComboBox copy = *combo;
        // The option is const, so the flag is cleared in a copy; the base style then draws no
        // focus mark on the label.
        copy.state &= ~QStyle::State_HasFocus;
        baseStyle()->drawControl(element, &copy, painter, widget);
        return;
    }
    baseStyle()->drawControl(element, option, painter, widget);
}

} // namespace mstyle_impl
