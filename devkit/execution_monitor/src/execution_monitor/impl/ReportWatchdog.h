#pragma once

namespace execution_monitor_impl {

// Bounds the part of a crash report that runs before the callback. A thread
// that faults while it holds the C library's heap lock (a fault inside
// malloc or free, or the heap's own abort when it finds itself corrupted)
// would wait for that lock for ever at its first allocation, and the
// program would hang without a report. When the report has not reached the
// callback in time, the process ends at once.
class ReportWatchdog
{
public:
    static constexpr unsigned kComposeSeconds = 5;

    // Both are safe in a signal handler.
    static void arm();
    static void disarm();
};

} // namespace execution_monitor_impl
