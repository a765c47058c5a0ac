/*
 * Derives a compact look from MButtonStyleLight by overriding its font, icon size, margins and
 * frame width.
 */
#include "qtaux_widgets_middle/misc/MButtonStyleLightSmall.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_core/prime/PlatformUtil.h"

MButtonStyleLightSmall::MButtonStyleLightSmall(QObject* parent)
    : MButtonStyleLight(parent)
{
}

MButtonStyleLightSmall* MButtonStyleLightSmall::instance()
{
    static MButtonStyleLightSmall style;
    // One parentless object, created on first use and shared by its callers, who must not delete
    // it.
    return &style;
}

QFont MButtonStyleLightSmall::font(const QAbstractButton* button) const
{
    QFont font = MButtonStyleLight::font(button);
    // Counted from the base style's font, so changes there carry over.
    FontUtil::stepFontSize(-2, &font);
    return font;
}

QSize MButtonStyleLightSmall::iconSize() const
{
    return QSize(10, 10);
}

QMargins MButtonStyleLightSmall::contentMargins() const
{
    const int margin = isMobilePlatform() ? 6 : 3;
    return QMargins(margin, margin, margin, margin);
}

double MButtonStyleLightSmall::frameWidth() const
{
    return 0;
}
