/*
 * Paints radio buttons in two steps. The control request goes to the helper it shares with check
 * boxes, which is given the radio indicator and radio label elements to use. The primitive request
 * paints the indicator itself: the ring, the hover tint and the dot.
 */
#include "qtaux_mstyle/impl/RadioButtonDrawer.h"

#include "qtaux_mstyle/impl/CheckBoxDrawer.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

RadioButtonDrawer::RadioButtonDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addControl(QStyle::CE_RadioButton);
    m_duty.addPrimitive(QStyle::PE_IndicatorRadioButton);
}

void RadioButtonDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    CheckBoxDrawer::drawButtonWithIndicator(proxy(), QStyle::PE_IndicatorRadioButton, QStyle::CE_RadioButtonLabel,
                                            option, painter, widget);
}

void RadioButtonDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    const MPalette* palette = paletteOf(widget);
    // One device pixel in logical units, 0.5 at a ratio of 2. Insetting by it keeps the outline's
    // stroke within the option's rectangle.
    const qreal width = 1.0 / painter->device()->devicePixelRatioF();
    const QRectF circle = QRectF(option->rect).adjusted(width, width, -width, -width);
    // Inside a menu the ring and hover tint are left out, and only the dot marks the checked
    // entry.
    if (!widget || !widget->inherits("QMenu")) {
        painter->setPen(QPen(palette->desaturatedBg6(), width));
        painter->setBrush(palette->bg(0));
        painter->drawEllipse(circle);
        if (option->state & QStyle::State_MouseOver) {
            painter->setPen(Qt::transparent);
            painter->setBrush(palette->selection());
            painter->drawEllipse(circle);
        }
    }
    if (!(option->state & QStyle::State_On))
        return;
    // The selected state is tested last, so its highlight colour wins over both the enabled and
    // the disabled text colour.
    QColor dot = (option->state & QStyle::State_Enabled) ? palette->text(0) : palette->text(2);
    if (option->state & QStyle::State_Selected)
        dot = palette->qPalette().color(QPalette::HighlightedText);
    // A quarter taken off each side leaves a dot of half the diameter: a circle 12 wide gets a dot
    // 6 wide.
    const qreal dx = circle.width() / 4;
    const qreal dy = circle.height() / 4;
    painter->setPen(Qt::NoPen);
    painter->setBrush(dot);
    painter->drawEllipse(circle.adjusted(dx, dy, -dx, -dy));
}

} // namespace mstyle_impl
