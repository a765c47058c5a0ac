/*
 * Claims the push button control and hands it unchanged to the wrapped platform style, so only the
 * state in which the painter arrives differs from platform drawing.
 */
#include "qtaux_mstyle/impl/PushButtonDrawer.h"

#include "qtaux_core/prime/Assertion.h"

namespace mstyle_impl {

PushButtonDrawer::PushButtonDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addControl(QStyle::CE_PushButton);
}

void PushButtonDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawControl(element));
    baseStyle()->drawControl(element, option, painter, widget);
}

} // namespace mstyle_impl
