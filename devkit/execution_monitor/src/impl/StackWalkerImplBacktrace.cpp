/*
 * Turns the stack of the calling thread, or of one stopped by a fault, into a list of named
 * frames. The constructor takes the interrupted instruction's address from the signal context;
 * walk() captures raw addresses, starts at that instruction if it finds it, and names each frame
 * it returns. Without a context the address stays 0 and the list begins in walk() itself, which is
 * therefore never inlined.
 */
#include "impl/StackWalkerImplBacktrace.h"

#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <ucontext.h>

namespace execution_monitor_impl {

namespace {

// Frames the fault handler itself adds below the interrupted one.
constexpr int kHandlerFrames = 64;
constexpr int kMaxCapturedFrames = 1024;

QString demangled(const char* name)
{
    int status = 0;
    // A plain C name such as abort does not demangle: the status is non-zero then and the name is
    // used as it is.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status != 0 || !readable)
        return QString::fromUtf8(name);
    const QString result = QString::fromUtf8(readable);
    std::free(readable);
    return result;
}

StackFrame describeFrame(void* address)
{
    QString function;
    QString module;
    Dl_info info {};
    if (dladdr(address, &info) != 0) {
        if (info.dli_fname)
            module = QString::fromUtf8(info.dli_fname);
        if (info.dli_sname && info.dli_saddr)
            function = demangled(info.dli_sname);
    }
    return StackFrame(quint64(quintptr(address)), function, module, QString(), 0);
}

} // namespace

StackWalkerImplBacktrace::StackWalkerImplBacktrace(const void* context)
{
    if (context) {
        const auto* ucontext = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
        m_faultAddress = quint64(ucontext->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
        m_faultAddress = quint64(ucontext->uc_mcontext.pc);
#else
        Q_UNUSED(ucontext);
#endif
    }
}

void StackWalkerImplBacktrace::prepare()
{
    void* frames[2];
    backtrace(frames, 2);
}

Q_NEVER_INLINE QList<StackFrame> StackWalkerImplBacktrace::walk(int skipFrames, int maxFrames)
{
    QList<StackFrame> result;
    if (maxFrames <= 0 || maxFrames <= skipFrames)
        return result;
    // The extra room keeps the handler's frames from using up the caller's share: walk(0, 150)
    // captures up to 214 addresses.
    const int capacity = qMin(maxFrames + kHandlerFrames, kMaxCapturedFrames);
    void* frames[kMaxCapturedFrames];
    const int count = backtrace(frames, capacity);

    int first = 0;
    // If the address is not among the captured ones, first stays 0 and the handler's own frames
    // are listed too.
    if (m_faultAddress != 0) {
        for (int i = 0; i < count; ++i) {
            if (quint64(quintptr(frames[i])) == m_faultAddress) {
                first = i;
                break;
            }
        }
    }
    for (int i = 0; i < maxFrames && first + i < count; ++i) {
        if (i < skipFrames)
            continue;
        result.append(describeFrame(frames[first + i]));
    }
    return result;
}

} // namespace execution_monitor_impl
