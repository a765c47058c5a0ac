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

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace crash_report_dialog_cpp {

// How long a crashed thread waits for the GUI thread to take its report.
constexpr std::chrono::seconds kGuiThreadAnswerTime{5};

// A crashed thread's report on its way to the GUI thread, which may never
// come to it: it may be waiting for that very thread (QThread::wait) or be
// stuck otherwise. Whichever side comes first decides who reports.
class ReportHandover
{
public:
    // On the GUI thread: true when it is to show the report, false when
    // the crashed thread has given up waiting and reports by itself.
    bool takeOnGuiThread()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == State::Waiting)
            m_state = State::TakenByGuiThread;
        m_changed.notify_all();
        return m_state == State::TakenByGuiThread;
    }

    // On the crashed thread: true when the GUI thread took the report in
    // time, false when it did not and the crashed thread reports by itself.
    bool waitForGuiThread()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, kGuiThreadAnswerTime, [this] { return m_state != State::Waiting; });
        if (m_state == State::Waiting)
            m_state = State::GivenUp;
        return m_state == State::TakenByGuiThread;
    }

private:
    enum class State
    {
        Waiting,
        TakenByGuiThread,
        GivenUp,
    };

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Waiting;
};

} // namespace crash_report_dialog_cpp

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
        using namespace crash_report_dialog_cpp;
        // Once the dialog is closed the main thread ends the process itself:
        // back in its event loop it could quit normally (the dialog was the
        // last window) before the crashed thread wakes up to end it.
        const QString report = crashReport;
        const auto handover = std::make_shared<ReportHandover>();
        QMetaObject::invokeMethod(
            application,
            [report, handover] {
                if (!handover->takeOnGuiThread())
                    return;
                showCrashReport(report);
                ExecutionMonitor::endCrashedProcess();
            },
            Qt::QueuedConnection);
        if (!handover->waitForGuiThread()) {
            // The report goes without the system information, which only
            // the GUI thread may gather; the process ends on return.
            CoreCrashReporter::onCrashReport(report);
            return;
        }
        // The GUI thread shows the report and ends the process.
        for (;;)
            QThread::sleep(3600);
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
