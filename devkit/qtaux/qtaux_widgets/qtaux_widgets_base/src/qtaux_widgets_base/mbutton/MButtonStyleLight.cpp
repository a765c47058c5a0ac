/*
 * Replaces the base style's grey fill and frame with colours that appear only on pressed or
 * checked buttons. Hovering changes the text colour, or lightens the accent fill of a checked
 * button.
 */
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

#include "qtaux_gui/MPalette.h"

#include <QAbstractButton>

MButtonStyleLight::MButtonStyleLight(QObject* parent)
    : MButtonStyleBase(parent)
{
}

MButtonStyleLight* MButtonStyleLight::instance()
{
    static MButtonStyleLight style(nullptr);
    return &style;
}

QColor MButtonStyleLight::textColor(const QAbstractButton* button) const
{
    const MPalette* palette = MPalette::fromObject(button);
    if (!button->isEnabled())
        return palette->text(5);
    if (button->isChecked())
        return QColor(255, 255, 255, 255);
    return palette->text(button->underMouse() ? 0 : 1);
}

QColor MButtonStyleLight::backgroundColor(const QAbstractButton* button) const
{
    const MPalette* palette = MPalette::fromObject(button);
    // Pressed is tested first and so hides the accent fill. A disabled button skips this test but
    // keeps the accent while checked.
    if (button->isEnabled() && button->isDown())
        return palette->text(5);
    if (button->isChecked())
        return button->underMouse() ? palette->accent().lighter(110) : palette->accent();
    return QColor(0, 0, 0, 0);
}

QMargins MButtonStyleLight::contentMargins() const
{
    return QMargins(4, 4, 4, 4);
}

double MButtonStyleLight::frameWidth() const
{
    // Zero also gives buttons the pointing-hand cursor and leaves them without a focus line.
    return 0;
}

double MButtonStyleLight::cornerRadius() const
{
    return 6;
}
