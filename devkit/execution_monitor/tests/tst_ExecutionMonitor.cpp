/*
 * Checks the monitor inside one process, without a real crash: what execute() returns and logs
 * when work throws, a monitored thread's event loop, and the texts and frames that a crash report
 * is made of. The table-driven tests take their rows from the _data function of the same name,
 * which Qt Test runs first. Reports and fault descriptions are compared as whole strings, so a
 * change of a single character or line break in the wording fails here. The stack walk is compared
 * with itself, as its addresses differ from run to run.
 */
#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "execution_monitor/MonitoredThread.h"
#include "execution_monitor/impl/StackFrame.h"
#include "execution_monitor/impl/ExecutionMonitorImpl.h"
#include "execution_monitor/impl/FaultDescription.h"
#include "execution_monitor/impl/StackWalkerImpl.h"

#include "OcTest.h"
#include <QTest>

#include <csignal>
#include <stdexcept>

using namespace execution_monitor_impl;

// Lets a StackFrame be stored in a column of the test data table, as stackFrameLines_data() does.
Q_DECLARE_METATYPE(StackFrame)

class TestExecutionMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void executeResults_data();
    void executeResults();
    void nestedExecuteKeepsOuterWorkGoing();
    void monitoredThreadRunsItsLoopMonitored();
    void reportLayout();
    void faultDescriptions_data();
    void faultDescriptions();
    void stackFrameLines_data();
    void stackFrameLines();
    void stackFrameDump();
    void walkCountsSkippedFramesTowardTheMaximum();
};

void TestExecutionMonitor::initTestCase()
{
    // Qt Test calls initTestCase() before the first test, so this callback, which does nothing, is
    // in place for all of them.
    ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
}

void TestExecutionMonitor::executeResults_data()
{
    // The kind selects what the work does: 0 returns normally, 1 throws a std::exception, 2 throws
    // an int, which has no text to log.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("returns") << 0 << 0 << QStringList{};
    QTest::newRow("standard exception") << 1 << 1 << QStringList{"std::exception:  boom"};
    QTest::newRow("integer") << 2 << 1 << QStringList{"Unexpected exception"};
}

void TestExecutionMonitor::executeResults()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    QFETCH(QStringList, messages);
    // Has to exist before execute() is called, to collect what the call logs.
    MessageCapture capture;
    const int actual = ExecutionMonitor::execute([kind] {
        if (kind == 1)
            throw std::runtime_error("boom");
        if (kind == 2)
            throw 42;
    });
    QCOMPARE(actual, result);
    QCOMPARE(capture.texts(), messages);
    // For the row that returns normally the list is empty and this loop checks nothing.
    for (const MessageCapture::Message& message : capture.messages())
        QCOMPARE(message.type, QtCriticalMsg);
}

void TestExecutionMonitor::nestedExecuteKeepsOuterWorkGoing()
{
    MessageCapture capture;
    // Starts at a value other than the expected 1, so the check below can only pass if the inner
    // call returned.
    int inner = -1;
    bool outerWentOn = false;
    const int outer = ExecutionMonitor::execute([&] {
        // The inner call takes the exception and turns it into its result, so it never reaches the
        // outer work: the next line runs, the outer call returns 0 and only one message is logged.
        inner = ExecutionMonitor::execute([] { throw std::logic_error("inner"); });
        outerWentOn = true;
    });
    QCOMPARE(inner, 1);
    QVERIFY(outerWentOn);
    QCOMPARE(outer, 0);
    QCOMPARE(capture.texts(), QStringList{"std::exception:  inner"});
}

void TestExecutionMonitor::monitoredThreadRunsItsLoopMonitored()
{
    MonitoredThread thread;
    QCOMPARE(thread.objectName(), "MonitoredThread");
    QCOMPARE(thread.metaObject()->className(), "MonitoredThread");
    QObject worker;
    worker.moveToThread(&thread);
    thread.start();
    bool ran = false;
    // Blocks until the thread's event loop has run the lambda, so ran can be read afterwards
    // without a lock. The worker must live in the other thread here: a blocking call to an object
    // of the calling thread would deadlock.
    QMetaObject::invokeMethod(
        &worker, [&] { ran = true; }, Qt::BlockingQueuedConnection);
    QVERIFY(ran);
    worker.moveToThread(QThread::currentThread());
    thread.quit();
    // The thread has to be finished before its object is destroyed at the end of this function;
    // wait() returns false if that takes more than ten seconds.
    QVERIFY(thread.wait(10000));
}

void TestExecutionMonitor::reportLayout()
{
    // The stack text is placed between "Call stack:" with one line break and a closing pair of
    // them. With an empty text, as in the second case, these three line breaks follow each other
    // directly.
    QCOMPARE(ExecutionMonitorImpl::composeCrashReport("Desc.", "Main Thread", "a - f\nb - g"),
             "Unable to continue because of a hardware or system error:\n\n"
             "\"Desc.\"\n\n"
             "Thread: Main Thread\n\n"
             "Call stack:\na - f\nb - g\n\n"
             "Sorry, but this error is unrecoverable, application will be closed.");
    // Without frames the section is empty and the rest stays as it is.
    QCOMPARE(ExecutionMonitorImpl::composeCrashReport("D", "", ""),
             "Unable to continue because of a hardware or system error:\n\n\"D\"\n\n"
             "Thread: \n\nCall stack:\n\n\n"
             "Sorry, but this error is unrecoverable, application will be closed.");
}

void TestExecutionMonitor::faultDescriptions_data()
{
    // Each row's values must have exactly the column's type, hence the int() around signal codes
    // that the system headers may define as enumerators.
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("nearStackLimit");
    QTest::addColumn<QString>("description");
    const QString access = "The thread tried to read from or write to a virtual address that it "
                           "does not have appropriate access to.";
    QTest::newRow("null read") << SIGSEGV << int(SEGV_MAPERR) << false << access;
    QTest::newRow("write to read-only") << SIGSEGV << int(SEGV_ACCERR) << false << access;
    // Same signal and code as the null read above: only the flag for the stack limit makes the
    // difference, and it takes precedence over the access text.
    QTest::newRow("stack used up")
        << SIGSEGV << int(SEGV_MAPERR) << true << "The thread used up its stack.";
    // The code tells that a process sent the signal, so no memory access failed and the access
    // text would be misleading.
    QTest::newRow("segv sent by another process") << SIGSEGV << int(SI_USER) << false
                                                  << "Unknown exception.";
    QTest::newRow("integer division")
        << SIGFPE << int(FPE_INTDIV) << false
        << "The thread tried to divide an integer value by an integer divisor of zero.";
    QTest::newRow("float division")
        << SIGFPE << int(FPE_FLTDIV) << false
        << "The thread tried to divide a floating-point value by a floating-point divisor of zero.";
    QTest::newRow("float invalid") << SIGFPE << int(FPE_FLTINV) << false
                                   << "Invalid floating-point operation.";
    QTest::newRow("misaligned")
        << SIGBUS << int(BUS_ADRALN) << false
        << "The thread tried to read or write data that is misaligned on hardware that does not "
           "provide alignment.";
    QTest::newRow("page not loadable")
        << SIGBUS << int(BUS_OBJERR) << false
        << "The thread tried to access a page that was not present and the system could not load "
           "the page.";
    QTest::newRow("illegal instruction") << SIGILL << int(ILL_ILLOPN) << false
                                         << "The thread tried to execute an invalid instruction.";
    QTest::newRow("privileged instruction")
        << SIGILL << int(ILL_PRVOPC) << false
        << "The thread tried to execute an instruction whose operation is not allowed in the "
           "current machine mode.";
    QTest::newRow("breakpoint") << SIGTRAP << int(TRAP_BRKPT) << false
                                << "A breakpoint was encountered.";
    // abort() has the thread send the signal to itself, so the code names the sender's way and no
    // hardware fault.
    QTest::newRow("abort") << SIGABRT << int(SI_TKILL) << false << "Unknown exception.";
}

void TestExecutionMonitor::faultDescriptions()
{
    QFETCH(int, signal);
    QFETCH(int, code);
    QFETCH(bool, nearStackLimit);
    QFETCH(QString, description);
    QCOMPARE(describeFault(signal, code, nearStackLimit), description);
}

void TestExecutionMonitor::stackFrameLines_data()
{
    QTest::addColumn<StackFrame>("frame");
    QTest::addColumn<QString>("line");
    QTest::newRow("named")
        << StackFrame(0x401000, "ns::A::f(int)", "/usr/bin/app", "", 0) << "/usr/bin/app - ns::A::f(int)";
    // The address stands in for a missing function name, followed by "()". It is padded to 16
    // digits here because it does not fit in 32 bits; 0x1234 in the next row gets 8.
    QTest::newRow("no symbol in a known module")
        << StackFrame(0x7f0012345678, "", "/lib/libc.so.6", "", 0)
        << "/lib/libc.so.6 - 0x00007f0012345678()";
    QTest::newRow("no module") << StackFrame(0x1234, "", "", "", 0) << "0x00001234()";
    QTest::newRow("no module, named") << StackFrame(0x1234, "g", "", "", 0) << "g";
    // A line number above 0 is appended, but the source file's name is not part of the line.
    QTest::newRow("with line") << StackFrame(0x1234, "g", "m", "src/g.cpp", 12) << "m - g, line: 12";
}

void TestExecutionMonitor::stackFrameLines()
{
    QFETCH(StackFrame, frame);
    QFETCH(QString, line);
    QCOMPARE(frame.toCallStackLine(), line);
}

void TestExecutionMonitor::stackFrameDump()
{
    QVERIFY(StackFrame().isNull());
    QCOMPARE(StackFrame().toString(), "StackFrame[Null]");
    // The largest address that is written with 8 digits; 0x100000000 below is the first one that
    // takes 16.
    QCOMPARE(StackFrame(0xffffffff, "g", "m", "g.cpp", 3).toString(),
             "StackFrame[m_address=0xffffffff, m_functionName=\"g\", m_moduleName=\"m\", "
             "m_sourceFileName=\"g.cpp\", m_sourceLineNumber=3]");
    QCOMPARE(StackFrame::addressToString(0x100000000), "0x0000000100000000");
    QCOMPARE(StackFrame::addressToString(0), "0x00000000");
}

void TestExecutionMonitor::walkCountsSkippedFramesTowardTheMaximum()
{
    // A null context means the calling thread, whose stack must be at least five frames deep here.
    const auto walker = StackWalkerImpl::create(nullptr);
    const QList<StackFrame> all = walker->walk(0, 5);
    QCOMPARE(all.size(), 5);
    // Skipped frames count toward the maximum: of frames 0 to 4 the first two are dropped and 2, 3
    // and 4 remain. Index 1 of this list is therefore index 3 of the full one.
    const QList<StackFrame> skipped = walker->walk(2, 5);
    QCOMPARE(skipped.size(), 3);
    QCOMPARE(skipped.at(1).address(), all.at(3).address());
    // Skipping as many frames as the maximum, or more, leaves nothing.
    QVERIFY(walker->walk(5, 5).isEmpty());
    QVERIFY(walker->walk(6, 5).isEmpty());
    // Three frames give three lines with a break between them and none after the last.
    QCOMPARE(walker->callStackText(0, 3).count('\n'), 2);

    // The calling thread's own stack starts at the caller, not in the walk.
    const QList<StackFrame> current = ExecutionMonitorImpl::currentCallStack(0, 3);
    QCOMPARE(current.size(), 3);
    // Only the file names are compared, as the dynamic linker may spell the program's path
    // differently, for example relative to where it was started.
    QCOMPARE(QFileInfo(current.first().moduleName()).fileName(),
             QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

OC_TEST_GUILESS_MAIN(TestExecutionMonitor)
#include "tst_ExecutionMonitor.moc"
