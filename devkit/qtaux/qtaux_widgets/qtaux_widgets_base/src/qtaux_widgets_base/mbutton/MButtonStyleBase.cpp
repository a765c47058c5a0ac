/*
 * Supplies the default look from the palette and the button's enabled, hover, checked and pressed
 * states. The frame colour is derived from the virtual textColor(), so a subclass that changes the
 * text colour changes its frame as well.
 */
#include "qtaux_widgets_base/mbutton/MButtonStyleBase.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/MPalette.h"

#include <QAbstractButton>

MButtonStyleBase::MButtonStyleBase(QObject* parent)
    : QObject(parent)
{
}

MButtonStyleBase* MButtonStyleBase::instance()
{
    static MButtonStyleBase style(nullptr);
    return &style;
}

QColor MButtonStyleBase::iconColor(const QAbstractButton*) const
{
    return QColor();
}

bool MButtonStyleBase::iconAboveText() const
{
    return false;
}

QFont MButtonStyleBase::font(const QAbstractButton* button) const
{
    return button->font();
}

QColor MButtonStyleBase::textColor(const QAbstractButton* button) const
{
    const MPalette* palette = MPalette::fromObject(button);
    if (!button->isEnabled())
        return palette->text(5);
    return palette->text(button->underMouse() ? 0 : 1);
}

QColor MButtonStyleBase::frameColor(const QAbstractButton* button) const
{
    QColor color = textColor(button);
    // Half as opaque as the text: alpha 255 becomes 127. A disabled button keeps the text's alpha.
    if (button->isEnabled())
        color.setAlpha(color.alpha() / 2);
    return color;
}

QColor MButtonStyleBase::backgroundColor(const QAbstractButton* button) const
{
    const MPalette* palette = MPalette::fromObject(button);
    const bool isDark = palette->isDark();
    if (!button->isEnabled())
        return palette->bg(isDark ? 2 : 1);
    QColor color = palette->bg(isDark ? 3 : 2);
    // A faint white or black layer, alpha 16 of 255. The states add up: a checked button that is
    // hovered and pressed gets it three times.
    const QColor overlay = isDark ? QColor(0xFF, 0xFF, 0xFF, 0x10) : QColor(0, 0, 0, 0x10);
    if (button->isChecked())
        color = ColorUtil::blend({color, overlay});
    if (button->underMouse())
        color = ColorUtil::blend({color, overlay});
    if (button->isDown())
        color = ColorUtil::blend({color, overlay});
    return color;
}

QSize MButtonStyleBase::iconSize() const
{
    return QSize(16, 16);
}

QMargins MButtonStyleBase::contentMargins() const
{
    return QMargins(12, 6, 12, 6);
}

double MButtonStyleBase::frameWidth() const
{
    // In units before scaling: one device pixel at a ratio of 1.5.
    return 2.0 / 3.0;
}

double MButtonStyleBase::cornerRadius() const
{
    return 6;
}
