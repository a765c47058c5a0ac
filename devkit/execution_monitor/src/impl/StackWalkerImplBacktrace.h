#pragma once

#include "impl/StackWalkerImpl.h"

#include <QtGlobal>

namespace execution_monitor_impl {

// Walks with the C library's backtrace and names frames through the dynamic
// linker (exported symbols only, demangled); no source lines.
class StackWalkerImplBacktrace : public StackWalkerImpl
{
public:
    explicit StackWalkerImplBacktrace(const void* context);

    QList<StackFrame> walk(int skipFrames, int maxFrames) override;

    // Loads what the first walk needs, so that a walk inside a fault handler
    // does not have to.
    static void prepare();

private:
    // The instruction a fault interrupted; 0 for the calling thread.
    quint64 m_faultAddress = 0;
};

} // namespace execution_monitor_impl
