/*
 * Creates the backtrace walker and joins the frames it walks into text.
 */
#include "execution_monitor/impl/StackWalkerImpl.h"

#include "execution_monitor/impl/StackWalkerImplBacktrace.h"

namespace execution_monitor_impl {

std::unique_ptr<StackWalkerImpl> StackWalkerImpl::create(const void* context)
{
    return std::make_unique<StackWalkerImplBacktrace>(context);
}

// Never inlined, as currentCallStackText counts this call among the three frames it skips.
Q_NEVER_INLINE QString StackWalkerImpl::callStackText(int skipFrames, int maxFrames)
{
    QString text;
    for (const StackFrame& frame : walk(skipFrames, maxFrames))
        text += frame.toCallStackLine() + QLatin1Char('\n');
    // Drops the newline after the last frame.
    if (!text.isEmpty())
        text.chop(1);
    return text;
}

} // namespace execution_monitor_impl
