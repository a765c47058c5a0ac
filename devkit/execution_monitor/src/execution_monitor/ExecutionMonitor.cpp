/*
 * Runs work with the calling thread set up for monitoring and turns an escaping exception into a
 * return value. Most other calls pass straight on to ExecutionMonitorImpl, while the simulated
 * crashes read through a null pointer, either in the current thread or in a worker that enters
 * execute() itself.
 */
#include "execution_monitor/ExecutionMonitor.h"

#include "execution_monitor/impl/ExecutionMonitorImpl.h"

#include <QDebug>
#include <QThread>

#include <exception>

using execution_monitor_impl::ExecutionMonitorImpl;

namespace execution_monitor_cpp {

// Calls execute() inside run(), because the monitor is set up for each thread separately.
class ExecutionMonitorCrashSimulatorWorkerThread : public QThread
{
public:
    ExecutionMonitorCrashSimulatorWorkerThread()
    {
        setObjectName(QStringLiteral("ExecutionMonitorCrashSimulatorWorkerThread"));
    }

protected:
    void run() override
    {
        ExecutionMonitor::execute([] { ExecutionMonitor::simulateCrashInCurrentThread(); });
    }
};

} // namespace execution_monitor_cpp

int ExecutionMonitor::crashExitCode()
{
    return ExecutionMonitorImpl::kCrashExitCode;
}

int ExecutionMonitor::execute(const Work& work)
{
    // Comes before the work, so that the thread is set up by the time anything in it can fault.
    ExecutionMonitorImpl::forCurrentThread();
    try {
        work();
        return 0;
    } catch (const std::exception& e) {
        qCritical() << "std::exception: " << e.what();
    } catch (...) {
        qCritical() << "Unexpected exception";
    }
    // Reached from both handlers: the exception stops here and the thread goes on.
    return 1;
}

void ExecutionMonitor::setCrashReportCallbackFunction(const CrashReportCallback& callback)
{
    ExecutionMonitorImpl::setCrashReportCallbackFunction(callback);
}

void ExecutionMonitor::endCrashedProcess()
{
    ExecutionMonitorImpl::endProcess();
}

void ExecutionMonitor::simulateCrashInCurrentThread()
{
    // The address comes from text at run time, so the compiler cannot see
    // that it is null and must really read there.
    const quintptr address = quintptr(QStringLiteral("0").toULongLong());
    const QString* volatile text = reinterpret_cast<const QString*>(address);
    qDebug() << text->length();
    // Only reached where the read did not fault.
    std::abort();
}

void ExecutionMonitor::simulateCrashInWorkerThread()
{
    using namespace execution_monitor_cpp;
    auto* thread = new ExecutionMonitorCrashSimulatorWorkerThread;
    thread->start(QThread::InheritPriority);
}

Q_NEVER_INLINE QString ExecutionMonitor::currentCallStackText(int skipFrames, int maxFrames)
{
    // The added 1 stands for this function's own frame, which Q_NEVER_INLINE keeps in existence.
    return ExecutionMonitorImpl::currentCallStackText(skipFrames + 1, maxFrames);
}
