#pragma once

#include <functional>

namespace operator_console_app_impl {

// Runs the program's event loop under the execution monitor and gives the
// program's exit code: the loop's own result, or 1 when an exception ended
// the loop (the monitor has logged it), never a success after a failure.
class MonitoredEventLoop
{
public:
    static int run(const std::function<int()>& exec);
};

} // namespace operator_console_app_impl
