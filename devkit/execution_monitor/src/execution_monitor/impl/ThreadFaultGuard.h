#pragma once

#include <QtGlobal>

namespace execution_monitor_impl {

class ExecutionMonitorImpl;

// The per-thread part of fault capture: an alternate signal stack for the
// fault handler and the monitor that faults of this thread are reported to.
// The fault signals' handler is installed for the process on first use.
class ThreadFaultGuard
{
public:
    ~ThreadFaultGuard();

    // The calling thread's guard, created on first use.
    static ThreadFaultGuard* forCurrentThread();
    // The calling thread's guard, or null when it has none.
    static ThreadFaultGuard* current();

    ExecutionMonitorImpl* owner() const { return m_owner; }
    void setOwner(ExecutionMonitorImpl* owner) { m_owner = owner; }

    bool isNearStackLimit(quintptr address) const;

    // Runs work that may fault on its own, such as a walk over a stack that
    // a crash left broken: a fault of the calling thread during the work
    // ends the work, not the process, also inside the fault handler (once
    // the handler is installed: a thread has had a monitor). True when the
    // work ran to its end.
    static bool runSurvivingFaults(void (*work)(void* data), void* data);

private:
    ThreadFaultGuard();

    ExecutionMonitorImpl* m_owner = nullptr;
    void* m_altStack = nullptr;
    size_t m_altStackSize = 0;
    quintptr m_stackLow = 0;
};

} // namespace execution_monitor_impl
