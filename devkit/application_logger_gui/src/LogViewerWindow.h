#pragma once

#include <QMainWindow>

class LogViewerWidget;

// The one log viewer window, made on first use and deleted when closed; it
// keeps its geometry in the settings store.
class LogViewerWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The open window, or a new one (not shown yet).
    static LogViewerWindow* instance();

    LogViewerWindow();

    LogViewerWidget* viewer() const { return m_viewer; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LogViewerWidget* m_viewer;
};
