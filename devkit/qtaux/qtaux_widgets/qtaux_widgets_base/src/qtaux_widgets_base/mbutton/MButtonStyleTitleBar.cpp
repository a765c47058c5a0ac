/*
 * Changes only measures: states and colours come from the light style, and a button with just an
 * icon becomes 32 × 32 units.
 */
#include "qtaux_widgets_base/mbutton/MButtonStyleTitleBar.h"

MButtonStyleTitleBar::MButtonStyleTitleBar(QObject* parent)
    : MButtonStyleLight(parent)
{
}

MButtonStyleTitleBar* MButtonStyleTitleBar::instance()
{
    static MButtonStyleTitleBar style;
    return &style;
}

QSize MButtonStyleTitleBar::iconSize() const
{
    return QSize(24, 24);
}

QMargins MButtonStyleTitleBar::contentMargins() const
{
    return QMargins(4, 4, 4, 4);
}

double MButtonStyleTitleBar::cornerRadius() const
{
    return 0;
}
