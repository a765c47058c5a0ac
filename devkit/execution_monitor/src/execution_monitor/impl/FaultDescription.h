#pragma once

#include <QString>

namespace execution_monitor_impl {

// The crash-report text for a fault signal and its si_code.
// nearStackLimit: the faulting address lies at the end of the thread's stack.
QString describeFault(int signal, int code, bool nearStackLimit);

} // namespace execution_monitor_impl
