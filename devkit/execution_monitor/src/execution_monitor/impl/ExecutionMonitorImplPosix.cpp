/*
 * Makes each monitor the owner of its thread's fault guard while it lives, then puts the earlier
 * owner back.
 */
#include "execution_monitor/impl/ExecutionMonitorImplPosix.h"

#include "execution_monitor/impl/ThreadFaultGuard.h"

namespace execution_monitor_impl {

ExecutionMonitorImplPosix::ExecutionMonitorImplPosix()
{
    ThreadFaultGuard* guard = ThreadFaultGuard::forCurrentThread();
    m_previousOwner = guard->owner();
    guard->setOwner(this);
}

ExecutionMonitorImplPosix::~ExecutionMonitorImplPosix()
{
    // current() may give null; then there is no owner to restore.
    if (ThreadFaultGuard* guard = ThreadFaultGuard::current())
        guard->setOwner(m_previousOwner);
}

} // namespace execution_monitor_impl
