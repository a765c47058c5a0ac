/*
 * Works out where a remembered window goes, from plain rectangles and sizes. ScreenSet::current
 * takes a snapshot of the screens, and place turns the stored rectangle into one that fits: it
 * settles the size, picks a screen, then shrinks and moves the rectangle into that screen's
 * available area.
 */
#include "qtaux_widgets_base/ui_prefs/impl/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace ui_prefs_impl {

namespace window_placement_cpp {

    // The stored rectangle is a setting a user can edit: an edge farther out
    // than the largest widget is no window's place, and its width or
    // height would not fit an int.
    bool hasPlausibleEdges(const QRect& r)
    {
        // Widened before abs, because the lowest int has no positive counterpart in an int.
        const auto plausible = [](int edge) { return std::abs(qint64(edge)) <= QWIDGETSIZE_MAX; };
        return plausible(r.left()) && plausible(r.right()) && plausible(r.top()) && plausible(r.bottom());
    }

} // namespace window_placement_cpp

ScreenSet ScreenSet::current()
{
    ScreenSet set;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen == QGuiApplication::primaryScreen())
            set.primaryIndex = int(set.geometries.size());
        // Appended in the order of QGuiApplication::screens(), since callers use the resulting
        // index on that list.
        set.geometries.append(screen->geometry());
        set.availableGeometries.append(screen->availableGeometry());
    }
    return set;
}

WindowPlacement WindowPlacement::place(const QRect& stored, const QSize& defaultSize, const QSize& minimumSize,
                                       const ScreenSet& screens, const QMargins& frameMargins)
{
    using namespace window_placement_cpp;
    QRect r = stored;
    bool centre = false;
    // Looked at before isNull, which subtracts one from the left edge.
    if (!hasPlausibleEdges(r) || r.isNull()) {
        r = QRect(0, 0, defaultSize.width(), defaultSize.height());
        centre = true;
    }
    if (r.width() < minimumSize.width())
        r.setWidth(minimumSize.width());
    if (r.height() < minimumSize.height())
        r.setHeight(minimumSize.height());

    WindowPlacement placement;
    for (int i = 0; i < screens.geometries.size(); ++i) {
        // Tests the full geometry, so a centre under a task bar still finds its screen. A default
        // rectangle starts at 0,0 and is centred on the screen its centre falls on.
        if (screens.geometries.at(i).contains(r.center())) {
            placement.screenIndex = i;
            break;
        }
    }
    if (placement.screenIndex < 0) {
        placement.screenIndex = screens.primaryIndex;
        centre = true;
    }
    // Without a usable screen the rectangle is returned unfitted, with index -1.
    if (placement.screenIndex < 0 || placement.screenIndex >= screens.availableGeometries.size()) {
        placement.screenIndex = -1;
        placement.geometry = r;
        return placement;
    }

    // Taking off the frame margins leaves room for the title bar and borders. The area also limits
    // the size after the minimum was applied, so on a small screen the window can end up below its
    // minimum.
    const QRect a = screens.availableGeometries.at(placement.screenIndex).marginsRemoved(frameMargins);
    if (r.width() > a.width())
        r.setWidth(a.width());
    if (r.height() > a.height())
        r.setHeight(a.height());
    if (centre) {
        r.moveTopLeft(QPoint(a.left() + (a.width() - r.width()) / 2, a.top() + (a.height() - r.height()) / 2));
    } else {
        // The size fits by now, so moving one edge in can't push the opposite one out. With an
        // area from 8 to 1911, a window 800 wide at 1500 ends at 2299 and moves to 1112.
        if (r.left() < a.left())
            r.moveLeft(a.left());
        else if (r.right() > a.right())
            r.moveRight(a.right());
        if (r.top() < a.top())
            r.moveTop(a.top());
        else if (r.bottom() > a.bottom())
            r.moveBottom(a.bottom());
    }
    placement.geometry = r;
    return placement;
}

} // namespace ui_prefs_impl
