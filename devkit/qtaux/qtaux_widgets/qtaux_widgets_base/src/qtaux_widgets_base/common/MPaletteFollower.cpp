/*
 * Copies a followed palette into one the window owns, by rebuilding it from the followed one's
 * base colour and dark flag. The constructor ties the window's palette to the window through an
 * MPaletteWatcher, then calls follow(), which checks for loops, swaps the signal connection and
 * makes the first copy. Later copies come from the followed palette's changed signal.
 */
#include "qtaux_widgets_base/common/MPaletteFollower.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDebug>
#include <QSet>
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
    // Null while nothing is followed also ends here, so the window's palette stays as it was
    // constructed.
    if (followed == m_palette || followed == m_followed)
        return;
    // Two windows that follow each other would copy back and forth for good.
    if (isFollowedBy(followed)) {
        qWarning() << "A palette that follows this one is not followed";
        return;
    }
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

bool MPaletteFollower::isFollowedBy(const MPalette* palette) const
{
    // Each follower's palette is its own child; walk the chain of what it
    // follows, stopping at a palette seen before.
    QSet<const MPalette*> seen;
    for (const MPalette* each = palette; each != nullptr && !seen.contains(each);) {
        if (each == m_palette)
            return true;
        seen.insert(each);
        // A follower is the parent of its own palette, so the cast finds the next link. If A
        // follows B, a call of follow() on B with A's palette steps from there to B's own palette
        // and returns true.
        const auto* follower = dynamic_cast<const MPaletteFollower*>(each->parent());
        each = follower ? follower->m_followed.data() : nullptr;
    }
    return false;
}
