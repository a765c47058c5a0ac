/*
 * Passes small callables to MonitoredEventLoop::run() and checks the number it returns. A callable
 * that returns hands its own value through, while one left by an exception gives 1 and a critical
 * log message.
 */
#include "operator_console_app/impl/MonitoredEventLoop.h"

#include "execution_monitor/ExecutionMonitor.h"
#include "MessageCapture.h"
#include "OcTest.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using operator_console_app_impl::MonitoredEventLoop;

// The program's exit code after its event loop: the loop's own result, and
// a failure when an exception ended the loop.
class TestMonitoredEventLoop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An empty callback, so the exceptions thrown on purpose below are not reported anywhere
        // through it.
        ExecutionMonitor::setCrashReportCallbackFunction([](const QString&) {});
    }
    void loopResultIsTheExitCode();
    void exceptionEndingTheLoopIsAFailure_data();
    void exceptionEndingTheLoopIsAFailure();
};

void TestMonitoredEventLoop::loopResultIsTheExitCode()
{
    QCOMPARE(MonitoredEventLoop::run([] {
                 QEventLoop loop;
                 // Posted through a timer because exit() has no effect before exec() is running.
                 QTimer::singleShot(0, &loop, [&loop] { loop.exit(0); });
                 return loop.exec();
             }),
             0);
    // A value other than 0 and 1 shows that the result is passed on and not replaced by a fixed
    // code.
    QCOMPARE(MonitoredEventLoop::run([] { return 3; }), 3);
}

void TestMonitoredEventLoop::exceptionEndingTheLoopIsAFailure_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("logged");
    QTest::newRow("std::exception") << true << "broken state";
    QTest::newRow("anything else") << false << "Unexpected exception";
}

void TestMonitoredEventLoop::exceptionEndingTheLoopIsAFailure()
{
    QFETCH(bool, standard);
    QFETCH(QString, logged);
    MessageCapture capture;
    const int result = MonitoredEventLoop::run([standard]() -> int {
        QEventLoop loop;
        // The throw comes from a timer callback, so it has to travel out through exec().
        QTimer::singleShot(0, &loop, [standard] {
            if (standard)
                throw std::runtime_error("broken state");
            // An int has no what(), so the log can only carry the general text.
            throw 42;
        });
        return loop.exec();
    });
    QCOMPARE(result, 1);
    QVERIFY(capture.contains(QtCriticalMsg, logged));
}

OC_TEST_GUILESS_MAIN(TestMonitoredEventLoop)
#include "tst_MonitoredEventLoop.moc"
