#include "execution_monitor/impl/ThreadFaultGuard.h"

#include "execution_monitor/impl/ExecutionMonitorImpl.h"
#include "execution_monitor/impl/FaultDescription.h"
#include "execution_monitor/impl/ReportWatchdog.h"
#include "execution_monitor/impl/StackWalkerImplBacktrace.h"

#include <csetjmp>
#include <csignal>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace execution_monitor_impl {

namespace thread_fault_guard_cpp {

    // Room for composing and delivering a report, which may show a dialog;
    // pages are only taken when used.
    constexpr size_t kAltStackSize = 4 * 1024 * 1024;
    // Faults this close below or above the stack's lowest address count as the
    // stack being used up.
    constexpr quintptr kStackLimitMargin = 64 * 1024;

    const int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT};

    thread_local std::unique_ptr<ThreadFaultGuard> t_guard;
    thread_local ThreadFaultGuard* t_guardPointer = nullptr;
    thread_local bool t_reporting = false;
    // Where a fault during runSurvivingFaults returns to.
    thread_local sigjmp_buf* t_survivalPoint = nullptr;

    void passOnToDefault(int signal)
    {
        // Not ours to report: the signal's default action ends the process as
        // it would without us.
        struct sigaction action
        {
        };
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
        raise(signal);
    }

    void onFaultSignal(int signal, siginfo_t* info, void* context)
    {
        if (t_survivalPoint)
            siglongjmp(*t_survivalPoint, 1);
        if (t_reporting) {
            // A fault while this thread reports one (also once its guard
            // went, when exit() was called meanwhile): end at once.
            _exit(ExecutionMonitorImpl::kCrashExitCode);
        }
        ThreadFaultGuard* guard = t_guardPointer;
        ExecutionMonitorImpl* owner = guard ? guard->owner() : nullptr;
        if (!owner) {
            passOnToDefault(signal);
            return;
        }
        t_reporting = true;
        ReportWatchdog::arm();
        const bool nearStackLimit =
            signal == SIGSEGV && guard->isNearStackLimit(quintptr(info->si_addr));
        owner->onUnhandledException(describeFault(signal, info->si_code, nearStackLimit), context);
    }

    void installFaultHandlers()
    {
        StackWalkerImplBacktrace::prepare();
        struct sigaction action
        {
        };
        action.sa_sigaction = onFaultSignal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (int signal : kFaultSignals)
            sigaction(signal, &action, nullptr);
    }

    quintptr currentStackLow()
    {
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0)
            return 0;
        void* address = nullptr;
        size_t size = 0;
        const bool ok = pthread_attr_getstack(&attributes, &address, &size) == 0;
        pthread_attr_destroy(&attributes);
        return ok ? quintptr(address) : 0;
    }

} // namespace thread_fault_guard_cpp

ThreadFaultGuard::ThreadFaultGuard()
{
    using namespace thread_fault_guard_cpp;
    static std::once_flag installed;
    std::call_once(installed, installFaultHandlers);

    m_stackLow = currentStackLow();
    void* memory = mmap(nullptr, kAltStackSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (memory != MAP_FAILED) {
        stack_t stack{};
        stack.ss_sp = memory;
        stack.ss_size = kAltStackSize;
        if (sigaltstack(&stack, nullptr) == 0) {
            m_altStack = memory;
            m_altStackSize = kAltStackSize;
        } else {
            munmap(memory, kAltStackSize);
        }
    }
}

ThreadFaultGuard::~ThreadFaultGuard()
{
    using namespace thread_fault_guard_cpp;
    if (t_guardPointer == this)
        t_guardPointer = nullptr;
    if (m_altStack) {
        // A thread that ends while its fault handler runs (exit() called
        // during a crash report) is still on this stack: the system refuses
        // to switch it off then, and freeing it would fault on the way back.
        stack_t stack{};
        stack.ss_flags = SS_DISABLE;
        if (sigaltstack(&stack, nullptr) == 0)
            munmap(m_altStack, m_altStackSize);
    }
}

ThreadFaultGuard* ThreadFaultGuard::forCurrentThread()
{
    using namespace thread_fault_guard_cpp;
    if (!t_guard) {
        t_guard.reset(new ThreadFaultGuard);
        t_guardPointer = t_guard.get();
    }
    return t_guard.get();
}

ThreadFaultGuard* ThreadFaultGuard::current()
{
    using namespace thread_fault_guard_cpp;
    return t_guardPointer;
}

bool ThreadFaultGuard::runSurvivingFaults(void (*work)(void* data), void* data)
{
    using namespace thread_fault_guard_cpp;
    // The handler may run for a fault already: its own signal is blocked
    // then, and a second one would end the process unhandled.
    sigset_t faultSignals;
    sigemptyset(&faultSignals);
    for (int signal : kFaultSignals)
        sigaddset(&faultSignals, signal);
    sigjmp_buf point;
    sigjmp_buf* const outer = t_survivalPoint;
    // Restores the signal mask of this moment when a fault returns here.
    if (sigsetjmp(point, 1) != 0) {
        t_survivalPoint = outer;
        return false;
    }
    sigset_t previousMask;
    pthread_sigmask(SIG_UNBLOCK, &faultSignals, &previousMask);
    t_survivalPoint = &point;
    work(data);
    t_survivalPoint = outer;
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    return true;
}

bool ThreadFaultGuard::isNearStackLimit(quintptr address) const
{
    using namespace thread_fault_guard_cpp;
    if (m_stackLow == 0)
        return false;
    const quintptr from = m_stackLow > kStackLimitMargin ? m_stackLow - kStackLimitMargin : 0;
    return address >= from && address < m_stackLow + kStackLimitMargin;
}

} // namespace execution_monitor_impl
