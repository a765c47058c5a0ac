/*
 * Runs the given loop inside ExecutionMonitor::execute; a non-zero status from the monitor
 * replaces the loop's own result with 1.
 */
#include "operator_console_app/impl/MonitoredEventLoop.h"

#include "execution_monitor/ExecutionMonitor.h"

namespace operator_console_app_impl {

int MonitoredEventLoop::run(const std::function<int()>& exec)
{
    int result = 0;
    if (ExecutionMonitor::execute([&result, &exec] { result = exec(); }) != 0)
        return 1;
    return result;
}

} // namespace operator_console_app_impl
