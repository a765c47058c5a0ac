#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

namespace ui_prefs_impl {

// The screens a window can be put on: each screen's full and available
// geometry, and which one is primary.
struct ScreenSet
{
    QList<QRect> geometries;
    QList<QRect> availableGeometries;
    int primaryIndex = 0;

    static ScreenSet current();
};

// Where a remembered window goes on the screens there are now.
struct WindowPlacement
{
    QRect geometry;
    int screenIndex = -1;

    // stored: the remembered client rectangle (null when nothing is stored;
    // one with an edge beyond the largest widget size counts as null); the
    // sizes are valid and the default is at least the minimum.
    static WindowPlacement place(const QRect& stored, const QSize& defaultSize, const QSize& minimumSize,
                                 const ScreenSet& screens, const QMargins& frameMargins);
};

} // namespace ui_prefs_impl
