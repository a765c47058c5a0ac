/*
 * Fixes the look of the rounded box for popup sections; the base class does all the drawing.
 */
#include "qtaux_widgets_base/popup_box/impl/RoundedPopupBoxGraphicsEffect.h"

#include "qtaux_gui/MPalette.h"

#include <QWidget>

namespace popup_box_impl {

RoundedPopupBoxGraphicsEffect::RoundedPopupBoxGraphicsEffect(QWidget* widget)
    : RoundedBoxGraphicsEffect(widget)
{
}

double RoundedPopupBoxGraphicsEffect::cornerRadius() const
{
    return 6;
}

QColor RoundedPopupBoxGraphicsEffect::borderColor() const
{
    // Asked again at each draw, so a changed palette takes effect with the next repaint.
    return MPalette::fromObject(widget())->isDark() ? QColor(255, 255, 255, 96) : QColor(0, 0, 0, 128);
}

double RoundedPopupBoxGraphicsEffect::borderWidth() const
{
    return 1.5;
}

} // namespace popup_box_impl
