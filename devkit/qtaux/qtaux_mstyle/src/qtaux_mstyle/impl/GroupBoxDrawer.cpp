/*
 * Leaves the layout and title of a group box to the base style, changing only the title's colour,
 * and replaces its frame with the common PE_Frame.
 */
#include "qtaux_mstyle/impl/GroupBoxDrawer.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_core/prime/Assertion.h"

#include <QPainter>
#include <QStyleOption>

namespace mstyle_impl {

GroupBoxDrawer::GroupBoxDrawer(QStyle* baseStyle)
    : StyleDrawer(baseStyle)
{
    m_duty.addComplexControl(QStyle::CC_GroupBox);
    m_duty.addPrimitive(QStyle::PE_FrameGroupBox);
}

void GroupBoxDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawComplexControl(control));
    const auto* groupBox = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Without group box data there is no title colour to set, so the option goes on unchanged.
    if (!groupBox) {
        baseStyle()->drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionGroupBox copy = *groupBox;
    // Only enabled and disabled are told apart, so the title keeps its colour when the window
    // becomes inactive.
    const QPalette::ColorGroup group = (option->state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
    copy.textColor = paletteOf(widget)->qPalette().color(group, QPalette::Text);
    baseStyle()->drawComplexControl(control, &copy, painter, widget);
}

void GroupBoxDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    OC_ASSERT(m_duty.canDrawPrimitive(element));
    // PE_Frame is painted over the painter's viewport, so the viewport has to be set to the box's
    // rectangle first.
    setViewport(painter, option->rect);
    proxy()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
}

} // namespace mstyle_impl
