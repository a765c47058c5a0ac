#include "qtaux_widgets_base/ui_prefs/impl/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui_prefs_impl {

ScreenSet ScreenSet::current()
{
    ScreenSet set;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen == QGuiApplication::primaryScreen())
            set.primaryIndex = int(set.geometries.size());
        set.geometries.append(screen->geometry());
        set.availableGeometries.append(screen->availableGeometry());
    }
    return set;
}

WindowPlacement WindowPlacement::place(const QRect& stored, const QSize& defaultSize, const QSize& minimumSize,
                                       const ScreenSet& screens, const QMargins& frameMargins)
{
    QRect r = stored;
    bool centre = false;
    if (r.isNull()) {
        r = QRect(0, 0, defaultSize.width(), defaultSize.height());
        centre = true;
    }
    if (r.width() < minimumSize.width())
        r.setWidth(minimumSize.width());
    if (r.height() < minimumSize.height())
        r.setHeight(minimumSize.height());

    WindowPlacement placement;
    for (int i = 0; i < screens.geometries.size(); ++i) {
        if (screens.geometries.at(i).contains(r.center())) {
            placement.screenIndex = i;
            break;
        }
    }
    if (placement.screenIndex < 0) {
        placement.screenIndex = screens.primaryIndex;
        centre = true;
    }
    if (placement.screenIndex < 0 || placement.screenIndex >= screens.availableGeometries.size()) {
        placement.screenIndex = -1;
        placement.geometry = r;
        return placement;
    }

    const QRect a = screens.availableGeometries.at(placement.screenIndex).marginsRemoved(frameMargins);
    if (r.width() > a.width())
        r.setWidth(a.width());
    if (r.height() > a.height())
        r.setHeight(a.height());
    if (centre) {
        r.moveTopLeft(QPoint(a.left() + (a.width() - r.width()) / 2, a.top() + (a.height() - r.height()) / 2));
    } else {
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
