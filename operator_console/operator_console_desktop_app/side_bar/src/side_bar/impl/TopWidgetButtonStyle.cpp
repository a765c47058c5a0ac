/*
 * Draws the tab buttons as flat text whose font and colour follow the button's enabled and checked
 * state. Everything is computed from the button passed in, so one shared instance serves both
 * tabs.
 */
#include "side_bar/impl/TopWidgetButtonStyle.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"

#include <QAbstractButton>

namespace side_bar_impl {

TopWidgetButtonStyle* TopWidgetButtonStyle::instance()
{
    static TopWidgetButtonStyle style;
    return &style;
}

QFont TopWidgetButtonStyle::font(const QAbstractButton* button) const
{
    QFont font = button->font();
    // The step is applied to a copy, so repeated calls do not make the button's font grow.
    FontUtil::stepFontSize(1, &font);
    font.setUnderline(button->isEnabled() && !button->isChecked());
    return font;
}

QColor TopWidgetButtonStyle::textColor(const QAbstractButton* button) const
{
    const MPalette* palette = MPalette::fromObject(button);
    // Disabled is tested first, so a tab that is checked but disabled still looks disabled.
    if (!button->isEnabled())
        return palette->text5();
    if (button->isChecked())
        return palette->text0();
    return palette->accent();
}

QColor TopWidgetButtonStyle::backgroundColor(const QAbstractButton*) const
{
    return Qt::transparent;
}

QMargins TopWidgetButtonStyle::contentMargins() const
{
    // The top and bottom margins stay those of the base style.
    QMargins margins = MButtonStyleLight::contentMargins();
    margins.setLeft(8);
    margins.setRight(8);
    return margins;
}

double TopWidgetButtonStyle::cornerRadius() const
{
    return 0;
}

} // namespace side_bar_impl
