#include "error_report/CrashReportDialog.h"

#include "application_logger/ApplicationLogger.h"
#include "execution_monitor/CoreCrashReporter.h"
#include "error_report/impl/ErrorReportTextBuilder.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "error_report/impl/SystemInformationText.h"
#include "error_report/impl/CrashReportDialogImpl.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>

CrashReportDialog::CrashReportDialog(QWidget* parent)
    : QDialog(parent)
{
}

void CrashReportDialog::showCrashReport(const QString& crashReport)
{
    // A crash before the application object exists, or in a program without
    // widgets, has nowhere to show a dialog: the report is only logged.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        CoreCrashReporter::onCrashReport(crashReport);
        return;
    }
    if (QThread::currentThread() != application->thread()) {
        // Once the dialog is closed the main thread ends the process itself:
        // back in its event loop it could quit normally (the dialog was the
        // last window) before the crashed thread wakes up to end it.
        const QString report = crashReport;
        QMetaObject::invokeMethod(
            application, [report] {
                showCrashReport(report);
                ExecutionMonitor::endCrashedProcess();
            },
            Qt::BlockingQueuedConnection);
        return;
    }
    // The faulting thread may hold the logger's lock for good: while the
    // report is built, logged and shown, this thread waits for it only a
    // bounded time.
    const ApplicationLogger::CrashReportScope crashReportScope;
    ErrorReportTextBuilder builder;
    builder.add(crashReport);
    builder.add(QStringLiteral("\n\n"));
    builder.add(SystemInformationText::build());
    CoreCrashReporter::onCrashReport(builder.text());
    auto* dialog = new error_report_impl::CrashReportDialogImpl(builder.text(), nullptr);
    dialog->exec();
}
