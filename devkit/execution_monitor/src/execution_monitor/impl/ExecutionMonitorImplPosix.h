#pragma once

#include "execution_monitor/impl/ExecutionMonitorImpl.h"

namespace execution_monitor_impl {

// A monitor that receives the faults of its thread through the thread's
// fault guard (POSIX fault signals).
class ExecutionMonitorImplPosix : public ExecutionMonitorImpl
{
public:
    ExecutionMonitorImplPosix();
    ~ExecutionMonitorImplPosix() override;

private:
    ExecutionMonitorImpl* m_previousOwner = nullptr;
};

} // namespace execution_monitor_impl
