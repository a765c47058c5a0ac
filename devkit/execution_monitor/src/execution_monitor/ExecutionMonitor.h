#pragma once

#include <QString>

#include <functional>

// Runs work on the calling thread under two guards: an exception that
// escapes the work is logged and ends only the work; a hardware fault
// becomes a crash report handed to the crash-report callback, after which
// the process ends at once.
class ExecutionMonitor
{
public:
    using Work = std::function<void()>;
    using CrashReportCallback = std::function<void(const QString&)>;

    // The exit status of a process that ended after a crash report.
    static int crashExitCode();

    // 0 when the work returned, 1 when an exception left it.
    static int execute(const Work& work);

    // Set once at start-up, before any work runs monitored.
    static void setCrashReportCallbackFunction(const CrashReportCallback& callback);

    // Ends the process at once with crashExitCode(), as after a crash report:
    // for a crash-report callback that hands its report to another thread,
    // which must not go on with its work once the report is done.
    [[noreturn]] static void endCrashedProcess();

    [[noreturn]] static void simulateCrashInCurrentThread();
    static void simulateCrashInWorkerThread();

    static QString currentCallStackText(int skipFrames, int maxFrames);
};
