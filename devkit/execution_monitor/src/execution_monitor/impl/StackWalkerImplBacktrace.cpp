#include "execution_monitor/impl/StackWalkerImplBacktrace.h"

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
    using namespace stack_walker_impl_backtrace_cpp;
    QList<StackFrame> result;
    if (maxFrames <= 0 || maxFrames <= skipFrames)
        return result;
    const int capacity = qMin(maxFrames + kHandlerFrames, kMaxCapturedFrames);
    void* frames[kMaxCapturedFrames];
    const int count = backtrace(frames, capacity);

    int first = 0;
    bool startsAtFault = false;
    if (m_faultAddress != 0) {
        for (int i = 0; i < count; ++i) {
            if (quint64(quintptr(frames[i])) == m_faultAddress) {
                first = i;
                startsAtFault = true;
                break;
            }
        }
    }
    for (int i = 0; i < maxFrames && first + i < count; ++i) {
        if (i < skipFrames)
            continue;
        // Every frame but the interrupted instruction is a return address.
        result.append(describeFrame(frames[first + i], !(startsAtFault && i == 0)));
    }
    return result;
}

} // namespace execution_monitor_impl
