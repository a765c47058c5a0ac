#include "execution_monitor/impl/ExecutionMonitorImpl.h"

#include "execution_monitor/CoreCrashReporter.h"
#include "execution_monitor/impl/ExecutionMonitorImplPosix.h"
#include "execution_monitor/impl/ReportWatchdog.h"
#include "execution_monitor/impl/StackWalkerImpl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace execution_monitor_impl {

ExecutionMonitorImpl::CrashReportCallback ExecutionMonitorImpl::m_crashReportCallbackFunction;

namespace execution_monitor_impl_cpp {

    thread_local std::unique_ptr<ExecutionMonitorImpl> t_monitor;

    // The report being made, from its composing until the process ends.
    std::atomic<const QString*> s_reportInProgress{nullptr};

    // exit() reached while a report is made (the window system's connection
    // broke under the crash dialog, say) would end the process with its
    // caller's status after exit handlers that cannot be trusted any more:
    // the report is written when it has not been yet, and the process ends
    // as after any crash. Registered at the first report, so it runs before
    // the exit handlers registered earlier.
    void onExitDuringReport()
    {
        const QString* report = s_reportInProgress.load();
        if (report == nullptr)
            return;
        if (!CoreCrashReporter::hasReported())
            CoreCrashReporter::onCrashReport(*report);
        ExecutionMonitorImpl::endProcess();
    }

    QString currentThreadName()
    {
        const QCoreApplication* application = QCoreApplication::instance();
        if (application && QThread::currentThread() == application->thread())
            return QStringLiteral("Main Thread");
        return QThread::currentThread()->objectName();
    }

} // namespace execution_monitor_impl_cpp

ExecutionMonitorImpl::ExecutionMonitorImpl()
{
    if (!m_crashReportCallbackFunction)
        qt_assert("m_crashReportCallbackFunction != nullptr", __FILE__, __LINE__);
}

ExecutionMonitorImpl* ExecutionMonitorImpl::forCurrentThread()
{
    using namespace execution_monitor_impl_cpp;
    if (!t_monitor)
        t_monitor = std::make_unique<ExecutionMonitorImplPosix>();
    return t_monitor.get();
}

void ExecutionMonitorImpl::setCrashReportCallbackFunction(const CrashReportCallback& callback)
{
    m_crashReportCallbackFunction = callback;
}

QString ExecutionMonitorImpl::composeCrashReport(const QString& exceptionDescription,
                                                 const QString& threadName,
                                                 const QString& callStackText)
{
    return QLatin1String("Unable to continue because of a hardware or system error:\n\n")
        + QLatin1Char('"') + exceptionDescription + QLatin1String("\"\n\n")
        + QLatin1String("Thread: ") + threadName + QLatin1String("\n\n")
        + QLatin1String("Call stack:\n") + callStackText + QLatin1String("\n\n")
        + QLatin1String("Sorry, but this error is unrecoverable, application will be closed.");
}

void ExecutionMonitorImpl::onUnhandledException(const QString& exceptionDescription,
                                                const void* context)
{
    using namespace execution_monitor_impl_cpp;
    try {
        const QString callStack =
            StackWalkerImpl::create(context)->callStackText(0, kCrashReportMaxFrames);
        const QString report =
            composeCrashReport(exceptionDescription, currentThreadName(), callStack);
        // The heap answered: the callback may take as long as it likes.
        ReportWatchdog::disarm();
        static std::once_flag exitHandlerRegistered;
        std::call_once(exitHandlerRegistered, [] { std::atexit(onExitDuringReport); });
        const QString* none = nullptr;
        s_reportInProgress.compare_exchange_strong(none, new QString(report));
        if (!m_crashReportCallbackFunction)
            qCritical() << report;
        else
            m_crashReportCallbackFunction(report);
    } catch (...) {
    }
    endProcess();
}

void ExecutionMonitorImpl::endProcess()
{
    // No destructors, exit handlers or buffered output: the process state
    // cannot be trusted any more.
    _exit(kCrashExitCode);
}

Q_NEVER_INLINE QList<StackFrame> ExecutionMonitorImpl::currentCallStack(int skipFrames,
                                                                        int maxFrames)
{
    // Drops the walk and this query.
    return StackWalkerImpl::create(nullptr)->walk(skipFrames + 2, maxFrames + skipFrames + 2);
}

Q_NEVER_INLINE QString ExecutionMonitorImpl::currentCallStackText(int skipFrames, int maxFrames)
{
    // Drops the walk, the formatting and this query.
    return StackWalkerImpl::create(nullptr)->callStackText(skipFrames + 3,
                                                           maxFrames + skipFrames + 3);
}

} // namespace execution_monitor_impl
