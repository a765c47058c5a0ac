#include "qtaux_widgets_base/common/MPaletteFollower.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QWidget>

MPaletteFollower::MPaletteFollower(QWidget* targetWindow, MPalette* followed)
    : QObject(targetWindow)
    , m_palette(new MPalette(this))
{
    new MPaletteWatcher(m_palette, targetWindow);
    follow(followed);
}

MPaletteFollower* MPaletteFollower::followMainWindow(QWidget* targetWindow)
{
    return new MPaletteFollower(targetWindow, MPalette::fromObject(WidgetUtil::findMainWindow()));
}

void MPaletteFollower::follow(MPalette* followed)
{
    if (followed == m_palette || followed == m_followed)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = followed;
    if (followed != nullptr)
        connect(followed, &MPalette::changed, this, &MPaletteFollower::copy);
    copy();
}

void MPaletteFollower::copy()
{
    if (!m_followed)
        return;
    if (m_followed->isDark())
        m_palette->buildDark(m_followed->baseColor());
    else
        m_palette->buildLight(m_followed->baseColor());
}
