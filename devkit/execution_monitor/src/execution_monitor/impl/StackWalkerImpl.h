#pragma once

#include "execution_monitor/impl/StackFrame.h"

#include <QList>

#include <memory>

namespace execution_monitor_impl {

// Walks one call stack: the one a fault interrupted, or the calling thread's.
class StackWalkerImpl
{
public:
    virtual ~StackWalkerImpl() = default;

    // context: the processor context a fault handler received, or null for
    // the calling thread at the moment of the walk.
    static std::unique_ptr<StackWalkerImpl> create(const void* context);

    // Innermost frame first; skipped frames count toward maxFrames.
    virtual QList<StackFrame> walk(int skipFrames, int maxFrames) = 0;

    QString callStackText(int skipFrames, int maxFrames);
};

} // namespace execution_monitor_impl
