/*
 * Turns a signal number and its si_code into one fixed English sentence for the crash report. The
 * signal is matched first and the code second, because code numbers are reused between signals: on
 * Linux, 1 is SEGV_MAPERR under SIGSEGV but FPE_INTDIV under SIGFPE. Pairs that are not listed get
 * the unknown text, so a caller receives a sentence for whatever it passes.
 */
#include "execution_monitor/impl/FaultDescription.h"

#include <csignal>

namespace execution_monitor_impl {

namespace fault_description_cpp {

    const char kMisaligned[] =
        "The thread tried to read or write data that is misaligned on hardware that does not provide alignment.";
    const char kBreakpoint[] = "A breakpoint was encountered.";
    const char kSingleStep[] =
        "A trace trap or other single-instruction mechanism signaled that one instruction has been executed.";
    const char kAccessViolation[] =
        "The thread tried to read from or write to a virtual address that it does not have appropriate access to.";
    const char kInPageError[] =
        "The thread tried to access a page that was not present and the system could not load the page.";
    const char kIllegalInstruction[] = "The thread tried to execute an invalid instruction.";
    const char kArrayBounds[] = "The thread tried to access an array element that is out of bounds.";
    const char kFltDivideByZero[] =
        "The thread tried to divide a floating-point value by a floating-point divisor of zero.";
    const char kFltInexact[] =
        "The result of a floating-point operation cannot be represented exactly as a decimal fraction.";
    const char kFltInvalid[] = "Invalid floating-point operation.";
    const char kFltOverflow[] = "Floating-point operation overflow.";
    const char kFltUnderflow[] = "Floating-point operation underflow.";
    const char kIntDivideByZero[] =
        "The thread tried to divide an integer value by an integer divisor of zero.";
    const char kIntOverflow[] = "Integer operation overflow.";
    const char kPrivInstruction[] =
        "The thread tried to execute an instruction whose operation is not allowed in the current machine mode.";
    const char kStackOverflow[] = "The thread used up its stack.";
    const char kUnknown[] = "Unknown exception.";

    // Returns a pointer to one of the constant arrays above, never null, and allocates nothing.
    // The inner switches have no default: an unlisted code leaves them and reaches the kUnknown
    // return of its signal.
    const char* faultText(int signal, int code, bool nearStackLimit)
    {
        switch (signal) {
        case SIGSEGV:
            // nearStackLimit counts only here: SEGV_ACCERR with true gives kStackOverflow, with
            // false kAccessViolation.
            if (code == SEGV_MAPERR || code == SEGV_ACCERR)
                return nearStackLimit ? kStackOverflow : kAccessViolation;
            // Other codes land here, such as SI_USER from kill(), or SI_KERNEL, which x86-64 Linux
            // gives for a non-canonical address.
            return kUnknown;
        case SIGBUS:
            switch (code) {
            case BUS_ADRALN: return kMisaligned;
            case BUS_ADRERR:
            case BUS_OBJERR: return kInPageError;
            }
            return kUnknown;
        case SIGFPE:
            switch (code) {
            case FPE_INTDIV: return kIntDivideByZero;
            case FPE_INTOVF: return kIntOverflow;
            case FPE_FLTDIV: return kFltDivideByZero;
            case FPE_FLTOVF: return kFltOverflow;
            case FPE_FLTUND: return kFltUnderflow;
            case FPE_FLTRES: return kFltInexact;
            case FPE_FLTINV: return kFltInvalid;
            // A subscript out of range, so it gets the array text although it arrives as SIGFPE.
            case FPE_FLTSUB: return kArrayBounds;
            }
            return kUnknown;
        case SIGILL:
            switch (code) {
            case ILL_PRVOPC:
            case ILL_PRVREG: return kPrivInstruction;
            // Reported as stack overflow whatever nearStackLimit says.
            case ILL_BADSTK: return kStackOverflow;
            case ILL_ILLOPC:
            case ILL_ILLOPN:
            case ILL_ILLADR:
            case ILL_ILLTRP:
            case ILL_COPROC: return kIllegalInstruction;
            }
            return kUnknown;
        case SIGTRAP:
            switch (code) {
            case TRAP_BRKPT:
            case SI_KERNEL: return kBreakpoint; // an int3 instruction on x86
            case TRAP_TRACE: return kSingleStep;
            }
            return kUnknown;
        }
        return kUnknown;
    }

} // namespace fault_description_cpp

QString describeFault(int signal, int code, bool nearStackLimit)
{
    using namespace fault_description_cpp;
    // The first heap use on this path: after a fault inside malloc it can block, while choosing
    // the text cannot.
    return QString::fromLatin1(faultText(signal, code, nearStackLimit));
}

} // namespace execution_monitor_impl
