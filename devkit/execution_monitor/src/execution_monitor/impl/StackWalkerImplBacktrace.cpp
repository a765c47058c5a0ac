#include "execution_monitor/impl/StackWalkerImplBacktrace.h"

#include "execution_monitor/impl/ThreadFaultGuard.h"

#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <execinfo.h>
#include <ucontext.h>

namespace execution_monitor_impl {

namespace stack_walker_impl_backtrace_cpp {

    // Frames the fault handler itself adds below the interrupted one.
    constexpr int kHandlerFrames = 64;
    constexpr int kMaxCapturedFrames = 1024;
    // Frames between the walk and the C library's backtrace: the capture and
    // ThreadFaultGuard::runSurvivingFaults (which calls setjmp and so is never
    // inlined).
    constexpr int kCaptureFrames = 2;

    QString demangled(const char* name)
    {
        int status = 0;
        char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
        if (status != 0 || !readable)
            return QString::fromUtf8(name);
        const QString result = QString::fromUtf8(readable);
        std::free(readable);
        return result;
    }

    // The loaded file that holds an address: its path and how far it was moved
    // from the addresses its headers give.
    struct LoadedFile
    {
        QString path;
        quint64 bias = 0;
        bool found = false;
        quint64 address = 0;
    };

    int findLoadedFile(dl_phdr_info* info, size_t, void* data)
    {
        auto* file = static_cast<LoadedFile*>(data);
        for (int i = 0; i < info->dlpi_phnum; ++i) {
            const ElfW(Phdr)& segment = info->dlpi_phdr[i];
            const quint64 start = info->dlpi_addr + segment.p_vaddr;
            if (segment.p_type == PT_LOAD && file->address >= start && file->address - start < segment.p_memsz) {
                // The program itself comes first, without a name.
                const bool isProgram = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
                file->path = isProgram ? QStringLiteral("/proc/self/exe") : QString::fromUtf8(info->dlpi_name);
                file->bias = info->dlpi_addr;
                file->found = true;
                return 1;
            }
        }
        return 0;
    }

} // namespace stack_walker_impl_backtrace_cpp

// The name of the function whose code holds address, from its file's full
// symbol table, which also holds the functions the dynamic linker does not
// know; empty when the file has no table or names no function there.
QString StackWalkerImplBacktrace::functionFromSymbolTable(quint64 address)
{
    using namespace stack_walker_impl_backtrace_cpp;
    LoadedFile file;
    file.address = address;
    dl_iterate_phdr(findLoadedFile, &file);
    if (!file.found)
        return QString();
    auto symbols = m_symbolTables.constFind(file.path);
    if (symbols == m_symbolTables.cend())
        symbols = m_symbolTables.insert(file.path, ElfFunctionSymbols::read(file.path));
    const QByteArray name = symbols->functionAt(address - file.bias);
    return name.isEmpty() ? QString() : demangled(name.constData());
}

StackFrame StackWalkerImplBacktrace::describeFrame(void* address, bool isReturnAddress)
{
    using namespace stack_walker_impl_backtrace_cpp;
    // A return address may lie just past the end of its function, after a
    // call that never returns.
    const quint64 inside = quint64(quintptr(address)) - (isReturnAddress ? 1 : 0);
    QString function = functionFromSymbolTable(inside);
    QString module;
    Dl_info info{};
    if (dladdr(address, &info) != 0) {
        if (info.dli_fname)
            module = QString::fromUtf8(info.dli_fname);
        // The dynamic linker names the nearest exported symbol before the
        // address, whether its code reaches that far or not.
        if (function.isEmpty() && info.dli_sname && info.dli_saddr)
            function = demangled(info.dli_sname);
    }
    return StackFrame(quint64(quintptr(address)), function, module, QString(), 0);
}

struct StackWalkerImplBacktrace::Capture
{
    void* context = nullptr;
    // Unwind from the caller of the instruction that could not be fetched.
    bool resumeAtCaller = false;
    // The caller's return address, once read.
    quint64 returnAddress = 0;
    int capacity = 0;
    void* frames[stack_walker_impl_backtrace_cpp::kMaxCapturedFrames] = {};
    int count = 0;
};

StackWalkerImplBacktrace::StackWalkerImplBacktrace(const void* context)
    // The unwinder takes the interrupted registers from the signal frame,
    // not from a copy: a walk that starts at the caller changes them there.
    // The process never returns to that frame.
    : m_context(const_cast<void*>(context))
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

bool StackWalkerImplBacktrace::faultedFetchingInstruction() const
{
#if defined(__x86_64__)
    if (!m_context)
        return false;
    constexpr greg_t kPageFaultTrap = 14;
    const mcontext_t& registers = static_cast<const ucontext_t*>(m_context)->uc_mcontext;
    return registers.gregs[REG_TRAPNO] == kPageFaultTrap && quint64(registers.gregs[REG_CR2]) == m_faultAddress;
#else
    return false;
#endif
}

void StackWalkerImplBacktrace::prepare()
{
    void* frames[2];
    backtrace(frames, 2);
}

// Runs under ThreadFaultGuard::runSurvivingFaults: reading a broken stack
// may fault.
Q_NEVER_INLINE void StackWalkerImplBacktrace::capture(void* data)
{
    auto* capture = static_cast<Capture*>(data);
#if defined(__x86_64__)
    if (capture->resumeAtCaller) {
        // Nothing ran at the address yet: the call's return address is on
        // top of the stack. The walk goes on from inside the call instruction,
        // where the caller's unwinding rules hold.
        greg_t* registers = static_cast<ucontext_t*>(capture->context)->uc_mcontext.gregs;
        capture->returnAddress = *reinterpret_cast<const quint64*>(registers[REG_RSP]);
        registers[REG_RIP] = greg_t(capture->returnAddress - 1);
        registers[REG_RSP] += greg_t(sizeof(quint64));
    }
#endif
    capture->count = backtrace(capture->frames, capture->capacity);
}

Q_NEVER_INLINE QList<StackFrame> StackWalkerImplBacktrace::walk(int skipFrames, int maxFrames)
{
    using namespace stack_walker_impl_backtrace_cpp;
    QList<StackFrame> result;
    if (maxFrames <= 0 || maxFrames <= skipFrames)
        return result;
    // On the stack: the heap may be what the crash broke.
    Capture capture;
    capture.capacity = qMin(maxFrames + kHandlerFrames, kMaxCapturedFrames);
    capture.context = m_context;
    capture.resumeAtCaller = faultedFetchingInstruction();
    if (!ThreadFaultGuard::runSurvivingFaults(&StackWalkerImplBacktrace::capture, &capture)) {
        // Cut short by a fault of its own: the frames found until then.
        capture.count = 0;
        while (capture.count < capture.capacity && capture.frames[capture.count] != nullptr)
            ++capture.count;
    }
    const auto indexOf = [&capture](quint64 address) {
        for (int i = 0; i < capture.count; ++i) {
            if (quint64(quintptr(capture.frames[i])) == address)
                return i;
        }
        return -1;
    };

    // The stack starts at the interrupted instruction when the walk found it;
    // every frame after it is a return address.
    struct Entry
    {
        quint64 address;
        bool isReturnAddress;
    };
    QList<Entry> entries;
    int rest = 0;
    if (capture.resumeAtCaller) {
        entries.append({m_faultAddress, false});
        const int caller = capture.returnAddress != 0 ? indexOf(capture.returnAddress - 1) : -1;
        rest = caller >= 0 ? caller + 1 : capture.count;
        if (caller >= 0)
            entries.append({capture.returnAddress, true});
    } else if (m_faultAddress != 0) {
        const int interrupted = indexOf(m_faultAddress);
        if (interrupted >= 0) {
            entries.append({m_faultAddress, false});
            rest = interrupted + 1;
        }
    } else {
        // The calling thread's stack starts with the walk itself.
        rest = qMin(kCaptureFrames, capture.count);
    }
    for (int i = rest; i < capture.count; ++i)
        entries.append({quint64(quintptr(capture.frames[i])), true});

    for (int i = skipFrames; i < maxFrames && i < entries.size(); ++i)
        result.append(describeFrame(reinterpret_cast<void*>(quintptr(entries.at(i).address)),
                                    entries.at(i).isReturnAddress));
    return result;
}

} // namespace execution_monitor_impl
