#pragma once

#include "execution_monitor/impl/StackFrame.h"

#include <QList>
#include <QString>

#include <functional>

namespace execution_monitor_impl {

// The monitor of one thread: turns a fault of that thread into a crash
// report, hands it to the process-wide callback and ends the process.
class ExecutionMonitorImpl
{
public:
    using CrashReportCallback = std::function<void(const QString&)>;

    // The exit status of a process ended after a crash report.
    static constexpr int kCrashExitCode = 7;
    static constexpr int kCrashReportMaxFrames = 150;

    virtual ~ExecutionMonitorImpl() = default;

    // The calling thread's monitor, created on first use.
    static ExecutionMonitorImpl* forCurrentThread();

    static void setCrashReportCallbackFunction(const CrashReportCallback& callback);

    // context: the processor context the fault handler received, or null
    // for the calling thread's own.
    [[noreturn]] void onUnhandledException(const QString& exceptionDescription,
                                           const void* context);

    static QString composeCrashReport(const QString& exceptionDescription,
                                      const QString& threadName, const QString& callStackText);

    static QList<StackFrame> currentCallStack(int skipFrames, int maxFrames);
    static QString currentCallStackText(int skipFrames, int maxFrames);

    // Ends the process at once with kCrashExitCode.
    [[noreturn]] static void endProcess();

protected:
    ExecutionMonitorImpl();

private:
    static CrashReportCallback m_crashReportCallbackFunction;
};

} // namespace execution_monitor_impl
