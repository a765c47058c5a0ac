#pragma once

#include <QMainWindow>

class LogViewerWidget;
class MPalette;
class MPaletteFollower;

// The one log viewer window, made on first use and deleted when closed; it
// keeps its geometry in the settings store. It has no main window of its own
// and shows in the palette of the window it was opened from.
class LogViewerWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The open window, or a new one (not shown yet).
    static LogViewerWindow* instance();

    LogViewerWindow();

    LogViewerWidget* viewer() const { return m_viewer; }

    // Shows in the colours of that palette from now on, light or dark, and
    // follows its changes until another one is given; a palette that goes
    // away leaves its last colours.
    void followPalette(MPalette* palette);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LogViewerWidget* m_viewer;
    MPaletteFollower* m_paletteFollower;
};
