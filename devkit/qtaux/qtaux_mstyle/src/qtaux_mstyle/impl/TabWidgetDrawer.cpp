/*
 * Paints the frame of a tab widget as a window-coloured area with an outline, filling first so
 * that the outline stays visible.
 */
#include "qtaux_mstyle/impl/TabWidgetDrawer.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

TabWidgetDrawer::TabWidgetDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addPrimitive(QStyle::PE_FrameTabWidget);
}

void TabWidgetDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    painter->fillRect(option->rect, option->palette.color(QPalette::Window));
    // Stays set on return, so this relies on the caller to restore the painter.
    setViewport(painter, option->rect);
    PaintUtil::drawFrame(paletteOf(widget)->shade2(), painter);
}

} // namespace mstyle_impl
