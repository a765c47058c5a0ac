/*
 * Draws a check box in two stages. The control stage places the indicator and the label and hands
 * both back to the style; the primitive stage then paints the box and, when checked, the mark.
 * Since the first stage goes through the style, the indicator can be painted by another drawer,
 * which is how other buttons reuse it.
 */
#include "qtaux_mstyle/impl/CheckBoxDrawer.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_mstyle/impl/Resources.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

CheckBoxDrawer::CheckBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    // The asserts in the draw methods check against this list, so an element handled there must be
    // added here too.
    m_duty.addControl(QStyle::CE_CheckBox);
    m_duty.addPrimitive(QStyle::PE_IndicatorCheckBox);
}

void CheckBoxDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    drawButtonWithIndicator(proxy(), QStyle::PE_IndicatorCheckBox, QStyle::CE_CheckBoxLabel, option, painter, widget);
}

void CheckBoxDrawer::drawButtonWithIndicator(const QStyle* style, QStyle::PrimitiveElement indicator,
                                             QStyle::ControlElement label, const QStyleOption* option,
                                             QPainter* painter, const QWidget* widget)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button)
        return;
    QStyleOptionButton copy = *button;
    const DpiInfo dpi = dpiOf(widget);
    const QSize indicatorSize = dpi.scaledSize(14);
    const QRect& rect = button->rect;
    // A 14 high indicator in a row 20 high starts (20 - 14) / 2 = 3 below the top.
    copy.rect = QRect(QPoint(rect.left(), rect.top() + (rect.height() - indicatorSize.height()) / 2), indicatorSize);
    style->drawPrimitive(indicator, &copy, painter, widget);

    // Unscaled, the label starts 14 + 4 = 18 to the right of the left edge.
    copy.rect = rect.adjusted(indicatorSize.width() + dpi.scaledX(4), 0, 0, 0);
    copy.palette = paletteOf(widget)->qPalette();
    // setColor() without a group sets the colour in every group, so the label looks disabled
    // whichever group the style reads.
    if (!(button->state & QStyle::State_Enabled))
        copy.palette.setColor(QPalette::WindowText, copy.palette.color(QPalette::Disabled, QPalette::WindowText));
    style->drawControl(label, &copy, painter, widget);
}

void CheckBoxDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    const MPalette* palette = paletteOf(widget);
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool hovered = option->state & QStyle::State_MouseOver;
    // In a menu the item's own background stays visible and only the mark is drawn.
    if (!widget || !widget->inherits("QMenu")) {
        const QColor fill = hovered && enabled ? palette->selection() : baseFill(palette, enabled);
        painter->fillRect(option->rect, fill);
        // The frame drawer passes on no rectangle, so the viewport tells it where to paint. It
        // must be restored before the mark, which is placed in the option's coordinates.
        painter->save();
        setViewport(painter, option->rect);
        proxy()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
        painter->restore();
    }
    if (!(option->state & QStyle::State_On))
        return;
    QColor mark = enabled ? palette->text(0) : palette->text(2);
    // Comes last, so the highlighted text colour also wins over the disabled one.
    if (option->state & QStyle::State_Selected)
        mark = palette->qPalette().color(QPalette::HighlightedText);
    // The mark is made in device pixels to stay sharp: 14 units at a ratio of 1.5 give 21 pixels.
    const double ratio = dpiOf(widget).devicePixelRatio();
    const QSize pixels(qRound(option->rect.width() * ratio), qRound(option->rect.height() * ratio));
    const QImage image = tintedImage(Resources::instance()->checkMark(), pixels, ratio, mark);
    painter->drawImage(option->rect.topLeft(), image);
}

} // namespace mstyle_impl
