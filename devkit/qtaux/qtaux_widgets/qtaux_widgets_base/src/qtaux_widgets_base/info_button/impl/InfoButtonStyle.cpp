/*
 * Fixes the measures of a style held as one shared object, which is built at the first instance()
 * call and has no parent.
 */
#include "qtaux_widgets_base/info_button/impl/InfoButtonStyle.h"

InfoButtonStyle::InfoButtonStyle()
    : MButtonStyleLight(nullptr)
{
}

InfoButtonStyle* InfoButtonStyle::instance()
{
    static InfoButtonStyle style;
    return &style;
}

QSize InfoButtonStyle::iconSize() const
{
    return QSize(16, 16);
}

QMargins InfoButtonStyle::contentMargins() const
{
    return QMargins(2, 2, 2, 2);
}

double InfoButtonStyle::cornerRadius() const
{
    return iconSize().width();
}
