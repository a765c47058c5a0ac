#pragma once

#include <QWidget>

class LogViewerWidget;
class MButton;

// The log viewer's row of icon buttons: start/stop, clear, log files, crash
// reports and copy.
class LogViewerToolBar : public QWidget
{
public:
    explicit LogViewerToolBar(LogViewerWidget* viewer);

private:
    void updateStartStopButton();

    LogViewerWidget* m_viewer;
    MButton* m_startStopButton;
    MButton* m_clearButton;
    MButton* m_crashReportsButton;
    MButton* m_logFilesButton;
    MButton* m_copyButton;
};
