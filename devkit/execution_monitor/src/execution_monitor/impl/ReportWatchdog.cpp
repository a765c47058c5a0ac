#include "execution_monitor/impl/ReportWatchdog.h"

#include "execution_monitor/impl/ExecutionMonitorImpl.h"

#include <csignal>
#include <unistd.h>

namespace execution_monitor_impl {

namespace report_watchdog_cpp {

    // Runs on any thread of the process; only calls that are safe in a
    // signal handler.
    void onExpired(int)
    {
        static const char message[] = "The crash report could not be composed in time: the program ends.\n";
        const ssize_t written = write(STDERR_FILENO, message, sizeof(message) - 1);
        static_cast<void>(written);
        _exit(ExecutionMonitorImpl::kCrashExitCode);
    }

} // namespace report_watchdog_cpp

void ReportWatchdog::arm()
{
    using namespace report_watchdog_cpp;
    struct sigaction action
    {
    };
    action.sa_handler = onExpired;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, nullptr);
    alarm(kComposeSeconds);
}

void ReportWatchdog::disarm()
{
    alarm(0);
}

} // namespace execution_monitor_impl
