#include "execution_monitor/ExecutionMonitor.h"

#include "OcTest.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts a helper program that crashes for real and reads the crash report
// it leaves behind.
class TestCrashReports : public QObject
{
    Q_OBJECT

private slots:
    void crashBecomesReport_data();
    void crashBecomesReport();
    void faultHoldingTheHeapLockStillEndsTheProcess();
    void unmonitoredThreadKeepsDefaultHandling();
    void callStackOfTheCallingThread();

private:
    // The sanitizers take over the signals of a real crash and the stack
    // walk: in a sanitizer build these tests skip themselves.
    static bool crashesAreSanitized()
    {
#ifdef OC_SANITIZE
        return true;
#else
        return false;
#endif
    }

    struct Run
    {
        QProcess::ExitStatus exitStatus = QProcess::NormalExit;
        int exitCode = -1;
        QString crashDir;
        QString stdOut;
    };
    Run runHelper(const QString& mode);

    QTemporaryDir m_dataHome;
};

TestCrashReports::Run TestCrashReports::runHelper(const QString& mode)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QTemporaryDir* home = new QTemporaryDir(m_dataHome.filePath(mode + "-XXXXXX"));
    home->setAutoRemove(false);
    environment.insert("XDG_DATA_HOME", home->path());
    delete home;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/execution_monitor_crash_helper", {mode});
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.stdOut = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : run.stdOut.split('\n')) {
        if (line.startsWith("CRASH-DIR: "))
            run.crashDir = line.mid(11);
    }
    return run;
}

void TestCrashReports::crashBecomesReport_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("thread");
    QTest::addColumn<QString>("faultingFunction");
    // Where in the call stack the function is: -1 anywhere.
    QTest::addColumn<int>("frameOfFunction");

    const QString access = "The thread tried to read from or write to a virtual address that it "
                           "does not have appropriate access to.";
    QTest::newRow("division by zero in the event loop")
        << "divide-by-zero"
        << "The thread tried to divide an integer value by an integer divisor of zero."
        << "Main Thread"
        << "crashHelperDivideByZero" << 0;
    QTest::newRow("simulated crash on a worker thread")
        << "simulated-worker" << access << "ExecutionMonitorCrashSimulatorWorkerThread"
        << "ExecutionMonitor::simulateCrashInCurrentThread()" << 0;
    QTest::newRow("null write on a monitored thread")
        << "null-write-monitored-thread" << access << "MonitoredThread"
        << "crashHelperWriteNull" << 0;
    QTest::newRow("thread without a name")
        << "null-write-unnamed-thread" << access << ""
        << "crashHelperWriteNull" << 0;
    QTest::newRow("stack used up")
        << "stack-overflow"
        << "The thread used up its stack."
        << "Main Thread"
        << "crashHelperRecurse" << 0;
    QTest::newRow("abort") << "abort"
                           << "Unknown exception."
                           << "Main Thread"
                           << "abort" << -1;
    // Nothing runs at the address: the stack goes on with the caller.
    QTest::newRow("call through a bad function pointer")
        << "call-unmapped" << access << "Main Thread"
        << "crashHelperCallThrough" << 1;
    QTest::newRow("call through a null function pointer")
        << "call-null" << access << "Main Thread"
        << "crashHelperCallThrough" << 1;
    QTest::newRow("jump into heap memory")
        << "call-heap" << access << "Main Thread"
        << "crashHelperCallThrough" << 1;
    // The walk faults itself on a return address where no code is.
    QTest::newRow("stack broken below the fault")
        << "smashed-stack" << access << "Main Thread"
        << "crashHelperSmashedStack" << 1;
    QTest::newRow("callback that throws")
        << "throwing-callback"
        << "The thread tried to divide an integer value by an integer divisor of zero."
        << "Main Thread"
        << "crashHelperDivideByZero" << 0;
    // exit() runs the thread's own exit handlers while it is still on the
    // fault handler's stack, and then the process's.
    QTest::newRow("callback that calls exit() after the report")
        << "exit-after-report"
        << "The thread tried to divide an integer value by an integer divisor of zero."
        << "Main Thread"
        << "crashHelperDivideByZero" << 0;
    QTest::newRow("callback that calls exit() before the report")
        << "exit-before-report"
        << "The thread tried to divide an integer value by an integer divisor of zero."
        << "Main Thread"
        << "crashHelperDivideByZero" << 0;
}

void TestCrashReports::crashBecomesReport()
{
    QFETCH(QString, mode);
    QFETCH(QString, description);
    QFETCH(QString, thread);
    QFETCH(QString, faultingFunction);
    QFETCH(int, frameOfFunction);
    if (crashesAreSanitized())
        QSKIP("A deliberate crash in a sanitizer build");

    const Run run = runHelper(mode);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, ExecutionMonitor::crashExitCode());
    QVERIFY2(!run.crashDir.isEmpty(), qPrintable(run.stdOut));

    const QFileInfoList files =
        QDir(run.crashDir).entryInfoList({"crash-*.log"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(files.first().absoluteFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList parts = QString::fromUtf8(file.readAll()).split("\r\n");
    QCOMPARE(parts.size(), 8);
    QCOMPARE(parts.at(0), "Please, send this crash report to application manufacturer.");
    QCOMPARE(parts.at(3), "Application: crash_helper");
    QCOMPARE(parts.at(4), "Version: 9.8.7");

    const QStringList lines = parts.at(7).split('\n');
    QVERIFY2(lines.size() >= 10, qPrintable(parts.at(7)));
    QCOMPARE(lines.at(0), "Unable to continue because of a hardware or system error:");
    QCOMPARE(lines.at(1), "");
    QCOMPARE(lines.at(2), '"' + description + '"');
    QCOMPARE(lines.at(3), "");
    QCOMPARE(lines.at(4), "Thread: " + thread);
    QCOMPARE(lines.at(5), "");
    QCOMPARE(lines.at(6), "Call stack:");
    // The stack starts at the faulting instruction, not in the fault handler.
    const QStringList frames = lines.mid(7, lines.size() - 9);
    if (frameOfFunction >= 0) {
        QVERIFY2(frames.size() > frameOfFunction
                     && frames.at(frameOfFunction).endsWith(" - " + faultingFunction),
                 qPrintable(parts.at(7)));
    } else {
        QVERIFY2(frames.indexOf(QRegularExpression(".* - " + faultingFunction + "$")) >= 0,
                 qPrintable(parts.at(7)));
    }
    QVERIFY(frames.size() <= 150);
    QCOMPARE(lines.at(lines.size() - 2), "");
    QCOMPARE(lines.last(), "Sorry, but this error is unrecoverable, application will be closed.");
}

// The heap's own abort on a double free comes while the thread holds the
// heap's lock, which the report's first allocation waits for: no report can
// be composed, but the process ends, soon, instead of hanging.
void TestCrashReports::faultHoldingTheHeapLockStillEndsTheProcess()
{
    if (crashesAreSanitized())
        QSKIP("A deliberate crash in a sanitizer build");
    const Run run = runHelper("double-free");
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, ExecutionMonitor::crashExitCode());
}

void TestCrashReports::unmonitoredThreadKeepsDefaultHandling()
{
    if (crashesAreSanitized())
        QSKIP("A deliberate crash in a sanitizer build");
    const Run run = runHelper("unmonitored-thread");
    QCOMPARE(run.exitStatus, QProcess::CrashExit);
    QVERIFY(!run.crashDir.isEmpty());
    QVERIFY(QDir(run.crashDir).entryList({"*.log"}, QDir::Files).isEmpty());
}

void TestCrashReports::callStackOfTheCallingThread()
{
    // The sanitizers intercept the stack walk and change which calls keep a
    // frame, so the frames counted off the top differ there.
    if (crashesAreSanitized())
        QSKIP("Frame counts differ in a sanitizer build");
    const Run run = runHelper("call-stack");
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QString stack = run.stdOut.section("STACK-BEGIN\n", 1).section("\nSTACK-END", 0, 0);
    const QStringList frames = stack.split('\n');
    QVERIFY2(frames.size() <= 10, qPrintable(stack));
    QVERIFY2(frames.first().endsWith(" - crashHelperPrintCallStack"), qPrintable(stack));
}

OC_TEST_GUILESS_MAIN(TestCrashReports)
#include "tst_CrashReports.moc"
