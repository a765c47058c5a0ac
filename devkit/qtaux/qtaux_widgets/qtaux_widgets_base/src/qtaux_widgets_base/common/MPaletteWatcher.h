#pragma once

#include <QObject>

class MPalette;
class QWidget;

// Keeps one top-level window in step with its palette: ties the palette to
// the window, gives the window the palette's QPalette, repaints every widget
// inside it when the palette changes, and tells the desktop whether to draw
// the window's frame dark. Lives as the window's child.
class MPaletteWatcher : public QObject
{
public:
    MPaletteWatcher(MPalette* palette, QWidget* targetWindow);
    explicit MPaletteWatcher(QWidget* targetWindow);
    ~MPaletteWatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyPalette();
    void updateWindowFrame();

    QWidget* m_targetWindow;
};
