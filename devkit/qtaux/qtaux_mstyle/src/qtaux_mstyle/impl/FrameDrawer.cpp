/*
 * Paints the frame that the other drawers request as PE_Frame, coloured by focus.
 */
#include "qtaux_mstyle/impl/FrameDrawer.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QStyleOption>

namespace mstyle_impl {

FrameDrawer::FrameDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addPrimitive(QStyle::PE_Frame);
}

void FrameDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    const MPalette* palette = paletteOf(widget);
    // A read-only field keeps the plain colour even with focus.
    const bool focused = (option->state & QStyle::State_HasFocus) && !(option->state & QStyle::State_ReadOnly);
    // The option's rectangle isn't used: callers choose the area through the painter's viewport.
    PaintUtil::drawFrame(focused ? palette->selection() : palette->desaturatedBg6(), painter);
}

} // namespace mstyle_impl
