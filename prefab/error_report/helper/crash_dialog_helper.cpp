// Crashes for real in the way its first argument names, with the crash report
// dialog as the execution monitor's callback, as the program installs it.
// Once the dialog shows, it prints the dialog's title, text and geometry and
// closes it ($OC_CRASH_DIALOG_DARK=1 shows it in the dark palette);
// the process then ends with the crash exit code. Prints "CRASH-DIR: <folder>"
// first so that the caller finds the crash-report file.

#include "application_logger/ApplicationLogger.h"
#include "error_report/CrashReportDialog.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "execution_monitor/MonitoredThread.h"
#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSectionBase.h"
#include "error_report/impl/CrashReportDialogImpl.h"
#include "error_report/impl/ErrorReportEditWidget.h"

#include "qtaux_gui/MPalette.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace crash_dialog_helper_cpp {

// The one per-profile section of this program, with a secret in it.
class HelperSection : public ConfigSectionBase<HelperSection>
{
public:
    HelperSection()
        : ConfigSectionBase(QStringLiteral("helper"))
    {
    }

    static const QString& staticClassName()
    {
        static const QString name = QStringLiteral("HelperSection");
        return name;
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.setString(QStringLiteral("m_account"), QStringLiteral("acme"));
        opts.setString(QStringLiteral("m_szOperatorPassword"), QStringLiteral("s3cr3t-value"));
        return opts;
    }

    void fromOpts(const Opts&) override { }

    bool operator==(const HelperSection&) const { return true; }
};

void print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Reads and closes the crash report dialog as soon as it shows: prints its
// title, text and place on the screen, and saves a picture of it to the file
// that $OC_CRASH_DIALOG_GRAB names.
void closeDialogWhenShown()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [timer] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<error_report_impl::CrashReportDialogImpl*>(window);
            if (dialog == nullptr || !dialog->isVisible())
                continue;
            timer->stop();
            print(QStringLiteral("DIALOG-TITLE: %1\nDIALOG-MODAL: %2\nDIALOG-TEXT-BEGIN\n%3\nDIALOG-TEXT-END\n")
                      .arg(dialog->windowTitle())
                      .arg(dialog->isModal() ? 1 : 0)
                      .arg(dialog->editWidget()->text()));
            print(QStringLiteral("DIALOG-GEOMETRY: %1\nDIALOG-FRAME: %2\nSCREEN-AVAILABLE: %3\n")
                      .arg(rectText(dialog->geometry()), rectText(dialog->frameGeometry()),
                           rectText(dialog->screen()->availableGeometry())));
            const QString grabPath = qEnvironmentVariable("OC_CRASH_DIALOG_GRAB");
            if (!grabPath.isEmpty())
                dialog->grab().save(grabPath);
            dialog->close();
            return;
        }
    });
    timer->start(20);
}

MonitoredThread* runOnMonitoredThread(const std::function<void()>& work)
{
    auto* thread = new MonitoredThread;
    thread->setObjectName(QStringLiteral("Crashing Worker"));
    auto* context = new QObject;
    context->moveToThread(thread);
    thread->start();
    QMetaObject::invokeMethod(context, work, Qt::QueuedConnection);
    return thread;
}

// The GUI thread waits for a worker to end, as a view does for its own
// thread when it closes, while the worker crashes.
void awaitCrashingWorker(bool timedWaitFirst)
{
    MonitoredThread* thread = runOnMonitoredThread([] {
        QThread::msleep(200);
        ExecutionMonitor::simulateCrashInCurrentThread();
    });
    if (timedWaitFirst && thread->wait(QDeadlineTimer(2000)))
        return;
    thread->wait();
}

} // namespace crash_dialog_helper_cpp

int main(int argc, char** argv)
{
    using namespace crash_dialog_helper_cpp;
    const QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    if (mode == QLatin1String("worker-thread-slow-to-end")) {
        // The crashed worker is slow to go on after the dialog, as on a
        // loaded machine: meanwhile nothing may end the process normally.
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString& report) {
            CrashReportDialog::showCrashReport(report);
            QThread::sleep(2);
        });
    } else {
        ExecutionMonitor::setCrashReportCallbackFunction(CrashReportDialog::showCrashReport);
    }

    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("OcTests"));
    app.setApplicationName(QStringLiteral("crash_dialog_helper"));
    app.setApplicationVersion(QStringLiteral("7.2.6"));
    ApplicationConfig config(&app);
    config.registerProfileConfigSection(HelperSection());
    if (qEnvironmentVariable("OC_CRASH_DIALOG_DARK") == QLatin1String("1"))
        MPalette::defaultPalette()->buildDark(QColor(0x80, 0x80, 0x80));
    ApplicationLogger* logger = ApplicationLogger::instance();
    print(QStringLiteral("CRASH-DIR: %1\n").arg(logger->crashReportsDir().absolutePath()));
    qInfo() << "Crash dialog helper started in mode" << mode;
    closeDialogWhenShown();

    if (mode == QLatin1String("gui-thread")) {
        QTimer::singleShot(0, &app, [] { ExecutionMonitor::simulateCrashInCurrentThread(); });
    } else if (mode == QLatin1String("worker-thread") || mode == QLatin1String("worker-thread-slow-to-end")) {
        QTimer::singleShot(0, &app, [] { runOnMonitoredThread([] { ExecutionMonitor::simulateCrashInCurrentThread(); }); });
    } else if (mode == QLatin1String("worker-awaited") || mode == QLatin1String("worker-awaited-after-timed-wait")) {
        const bool timedWaitFirst = mode == QLatin1String("worker-awaited-after-timed-wait");
        QTimer::singleShot(0, &app, [timedWaitFirst] { awaitCrashingWorker(timedWaitFirst); });
    } else if (mode == QLatin1String("worker-holding-logger-lock")) {
        // The logger announces an event while it holds its lock: the worker
        // crashes right there, so the lock is never let go.
        QObject::connect(
            logger, &ApplicationLogger::logEvent, logger, [&app](const LogEvent& event) {
                if (QThread::currentThread() != app.thread() && event.message().contains(QLatin1String("crash now")))
                    ExecutionMonitor::simulateCrashInCurrentThread();
            },
            Qt::DirectConnection);
        QTimer::singleShot(0, &app, [] { runOnMonitoredThread([] { qCritical() << "crash now"; }); });
    } else {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }
    return ExecutionMonitor::execute([&app] { app.exec(); });
}
