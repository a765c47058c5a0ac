// Crashes for real in the way its first argument names, under the execution
// monitor, with the crash-report file written through the application logger.
// Prints "CRASH-DIR: <folder>" first so that the caller finds the report.

#include "application_logger/ApplicationLogger.h"
#include "execution_monitor/CoreCrashReporter.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "execution_monitor/MonitoredThread.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern "C" Q_DECL_EXPORT Q_NEVER_INLINE void crashHelperDivideByZero()
{
    // Both operands are read at run time: the compiler must divide, and
    // cannot turn a division of a known value into comparisons.
    volatile int dividend = 1;
    volatile int zero = 0;
    volatile int result = dividend / zero;
    Q_UNUSED(result);
}

extern "C" Q_DECL_EXPORT Q_NEVER_INLINE void crashHelperWriteNull()
{
    volatile quintptr address = 0;
    *reinterpret_cast<volatile int*>(quintptr(address)) = 1;
}

// Recurses until the stack is used up; the volatile buffer and the call
// through a volatile pointer keep every frame real.
extern "C" Q_DECL_EXPORT Q_NEVER_INLINE int crashHelperRecurse(int depth)
{
    volatile char buffer[4096];
    buffer[0] = char(depth);
    int (*volatile next)(int) = crashHelperRecurse;
    return next(depth + 1) + buffer[0];
}

// Calls the function at address, read at run time; the store after the call
// keeps it a call rather than a jump, so that this function stays the caller.
extern "C" Q_DECL_EXPORT Q_NEVER_INLINE void crashHelperCallThrough(quintptr address)
{
    static volatile int calls = 0;
    void (*volatile function)() = reinterpret_cast<void (*)()>(address);
    function();
    calls = calls + 1;
}

// Overwrites its own return address with one where no code is, as a
// buffer overrun does, then faults: the walk meets the bad address past
// the first frames.
extern "C" Q_DECL_EXPORT Q_NEVER_INLINE void crashHelperSmashedStack()
{
    void* volatile* frame = static_cast<void* volatile*>(__builtin_frame_address(0));
    frame[1] = reinterpret_cast<void*>(quintptr(0x4000));
    crashHelperWriteNull();
    frame[0] = nullptr;
}

extern "C" Q_DECL_EXPORT Q_NEVER_INLINE void crashHelperPrintCallStack()
{
    const QByteArray text = ExecutionMonitor::currentCallStackText(0, 10).toUtf8();
    std::printf("STACK-BEGIN\n%s\nSTACK-END\n", text.constData());
    std::fflush(stdout);
}

namespace crash_helper_cpp {

void onMainThread(const std::function<void()>& action)
{
    QTimer::singleShot(0, QCoreApplication::instance(), action);
}

void onMonitoredThread(const QString& name, const std::function<void()>& action)
{
    auto* thread = new MonitoredThread;
    if (!name.isNull())
        thread->setObjectName(name);
    auto* context = new QObject;
    context->moveToThread(thread);
    thread->start();
    QMetaObject::invokeMethod(context, action, Qt::QueuedConnection);
}

} // namespace crash_helper_cpp

int main(int argc, char** argv)
{
    using namespace crash_helper_cpp;
    const QString mode = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    // exit() from the callback stands for the window system's connection
    // breaking while the crash dialog shows: its handler calls exit().
    ExecutionMonitor::setCrashReportCallbackFunction([mode](const QString& report) {
        if (mode == QLatin1String("exit-before-report"))
            std::exit(3);
        CoreCrashReporter::onCrashReport(report);
        if (mode == QLatin1String("throwing-callback"))
            throw std::runtime_error("callback failed");
        if (mode == QLatin1String("exit-after-report"))
            std::exit(3);
    });

    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("crash_helper"));
    app.setApplicationVersion(QStringLiteral("9.8.7"));
    ApplicationLogger* logger = ApplicationLogger::instance();
    std::printf("CRASH-DIR: %s\n", qUtf8Printable(logger->crashReportsDir().absolutePath()));
    std::fflush(stdout);

    if (mode == QLatin1String("divide-by-zero") || mode == QLatin1String("throwing-callback")
        || mode == QLatin1String("exit-before-report") || mode == QLatin1String("exit-after-report")) {
        onMainThread(crashHelperDivideByZero);
    } else if (mode == QLatin1String("stack-overflow")) {
        onMainThread([] { crashHelperRecurse(0); });
    } else if (mode == QLatin1String("abort")) {
        onMainThread([] { std::abort(); });
    } else if (mode == QLatin1String("call-unmapped")) {
        // Below the lowest address the system maps.
        onMainThread([] { crashHelperCallThrough(0x4000); });
    } else if (mode == QLatin1String("call-null")) {
        onMainThread([] { crashHelperCallThrough(0); });
    } else if (mode == QLatin1String("call-heap")) {
        onMainThread([] { crashHelperCallThrough(quintptr(new char[64]())); });
    } else if (mode == QLatin1String("double-free")) {
        // With a second thread the C library takes its heap's lock.
        std::thread([] { std::this_thread::sleep_for(std::chrono::hours(1)); }).detach();
        onMainThread([] {
            // Too large for the per-thread caches: the C library checks the
            // second free with its heap's lock held, and aborts.
            void* volatile first = std::malloc(4000);
            void* volatile guard = std::malloc(4000);
            std::free(first);
            std::free(first);
            std::free(guard);
        });
    } else if (mode == QLatin1String("smashed-stack")) {
        onMainThread(crashHelperSmashedStack);
    } else if (mode == QLatin1String("simulated-worker")) {
        onMainThread(ExecutionMonitor::simulateCrashInWorkerThread);
    } else if (mode == QLatin1String("null-write-monitored-thread")) {
        onMonitoredThread(QString(), crashHelperWriteNull);
    } else if (mode == QLatin1String("null-write-unnamed-thread")) {
        onMonitoredThread(QStringLiteral(""), crashHelperWriteNull);
    } else if (mode == QLatin1String("unmonitored-thread")) {
        onMainThread([] { std::thread(crashHelperWriteNull).join(); });
    } else if (mode == QLatin1String("call-stack")) {
        onMainThread([] {
            crashHelperPrintCallStack();
            QCoreApplication::quit();
        });
    } else {
        std::fprintf(stderr, "unknown mode\n");
        return 2;
    }
    return ExecutionMonitor::execute([&app] { app.exec(); });
}
