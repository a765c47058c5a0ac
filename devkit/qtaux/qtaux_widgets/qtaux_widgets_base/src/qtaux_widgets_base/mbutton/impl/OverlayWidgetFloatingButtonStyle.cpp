/*
 * Draws white on translucent grey in fixed colours, independent of the palette and of the enabled
 * and checked states.
 */
#include "qtaux_widgets_base/mbutton/impl/OverlayWidgetFloatingButtonStyle.h"

#include <QAbstractButton>

OverlayWidgetFloatingButtonStyle::OverlayWidgetFloatingButtonStyle()
    : MButtonStyleLight(nullptr)
{
}

OverlayWidgetFloatingButtonStyle* OverlayWidgetFloatingButtonStyle::instance()
{
    static OverlayWidgetFloatingButtonStyle style;
    return &style;
}

QColor OverlayWidgetFloatingButtonStyle::textColor(const QAbstractButton* button) const
{
    // Alpha is 191 at rest, 223 when hovered or pressed, and 255 when both.
    int alpha = 255;
    if (!button->underMouse())
        alpha -= 32;
    if (!button->isDown())
        alpha -= 32;
    return QColor(255, 255, 255, alpha);
}

QColor OverlayWidgetFloatingButtonStyle::backgroundColor(const QAbstractButton* button) const
{
    // Runs from 96 at rest to 160 when hovered and pressed.
    int alpha = 0x60;
    if (button->underMouse())
        alpha += 32;
    if (button->isDown())
        alpha += 32;
    return QColor(128, 128, 128, alpha);
}

QSize OverlayWidgetFloatingButtonStyle::iconSize() const
{
    return QSize(32, 32);
}

double OverlayWidgetFloatingButtonStyle::cornerRadius() const
{
    // The drawer cuts this to half the shorter side, so an icon alone gets a circle.
    return 100;
}
