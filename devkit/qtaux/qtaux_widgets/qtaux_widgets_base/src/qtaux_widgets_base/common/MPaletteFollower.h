#pragma once

#include <QObject>
#include <QPointer>

class MPalette;
class QWidget;

// Gives a top-level window a palette of its own that copies another one,
// light or dark from the same base colour, and follows its changes: a window
// that may outlive the window it belongs to shows in that window's colours
// and keeps the last of them when it goes. Lives as the window's child.
class MPaletteFollower : public QObject
{
public:
    // Follows the palette given, if any.
    explicit MPaletteFollower(QWidget* targetWindow, MPalette* followed = nullptr);
    // A window without a parent that belongs to the program's main window
    // (WidgetUtil::findMainWindow) follows that window's palette; the
    // default palette's when there is none.
    static MPaletteFollower* followMainWindow(QWidget* targetWindow);

    // Copies that palette from now on, in place of the one followed so far;
    // refuses one that already follows this one, directly or through others.
    void follow(MPalette* followed);
    MPalette* palette() const { return m_palette; }

private:
    void copy();
    // Whether the palette copies this follower's own, directly or through others.
    bool isFollowedBy(const MPalette* palette) const;

    MPalette* m_palette;
    QPointer<MPalette> m_followed;
};
