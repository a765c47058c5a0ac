/*
 * Paints a line edit in two stages that both go through the proxy style. The panel request fills
 * the rectangle with the Base colour and then sends a second request for the line-edit frame. That
 * frame request is passed on as a plain PE_Frame.
 */
#include "qtaux_mstyle/impl/LineEditDrawer.h"

#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace mstyle_impl {

LineEditDrawer::LineEditDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addPrimitive(QStyle::PE_PanelLineEdit);
    m_duty.addPrimitive(QStyle::PE_FrameLineEdit);
}

void LineEditDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    if (element == QStyle::PE_PanelLineEdit) {
        const QPalette& palette = widget ? widget->palette() : option->palette;
        const QPalette::ColorGroup group = (option->state & QStyle::State_Enabled) ? QPalette::Active
                                                                                   : QPalette::Disabled;
        painter->fillRect(option->rect, palette.color(group, QPalette::Base));
        proxy()->drawPrimitive(QStyle::PE_FrameLineEdit, option, painter, widget);
        return;
    }
    // QLineEdit passes lineWidth 0 when its frame is turned off, so the border is skipped. An
    // option of another type fails the cast and still gets a frame.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (frame && frame->lineWidth < 1)
        return;
    proxy()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
}

} // namespace mstyle_impl
