#pragma once

#include "application_logger/LogEvent.h"

#include <QWidget>

class LogViewerToolBar;
class QTextBrowser;

// Shows the application logger's events as they come (while running), the
// list of log files or the newest crash report, under a tool bar.
class LogViewerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LogViewerWidget(QWidget* parent = nullptr);

    bool isRunning() const { return m_isRunning; }
    // Running: connected to the logger, new events are appended. Stopped:
    // nothing is taken, nothing buffered.
    void setRunning(bool isRunning);

    void clear();
    void showLogFiles();
    void showLastCrashReport();
    void copyAsText();

    QSize sizeHint() const override;

signals:
    void isRunningChanged();

public slots:
    void onLogEvent(const LogEvent& logEvent);

private:
    bool m_isRunning = false;
    LogViewerToolBar* m_toolBar;
    QTextBrowser* m_textView;
};
