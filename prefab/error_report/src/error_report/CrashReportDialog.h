#pragma once

#include <QDialog>

// The last window of a crashed process: the crash report with the system
// information, for reading, editing, saving and copying.
class CrashReportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CrashReportDialog(QWidget* parent);

    // The execution monitor's crash-report callback; any thread may call it.
    // Completes the report with the system information, logs it as a crash
    // report and shows it modally on the GUI thread. On the GUI thread it
    // returns once the dialog is closed; another thread waits meanwhile, and
    // the process ends when the dialog is closed. When the GUI thread does
    // not begin with the report within a few seconds (it may be waiting for
    // the crashed thread), the crashed thread logs the report itself and
    // returns, and the process ends.
    static void showCrashReport(const QString& crashReport);
};
