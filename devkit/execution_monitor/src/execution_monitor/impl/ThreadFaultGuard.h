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

private:
    ThreadFaultGuard();

    ExecutionMonitorImpl* m_owner = nullptr;
    void* m_altStack = nullptr;
    size_t m_altStackSize = 0;
    quintptr m_stackLow = 0;
};

} // namespace execution_monitor_impl
