/*
 * Checks the names of permission targets and statuses, the answers given on a desktop, and on
 * which thread a request calls back. The thread tests start a worker, wait for it to end and only
 * then let the main thread deliver events, so a call made too early can be told from a queued one.
 * An event filter counts queued calls to show that an empty callback posts none.
 */
#include "qtaux_core/application_permissions/ApplicationPermissions.h"

#include "OcTest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QThread>

class tst_ApplicationPermissions : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void desktopGrantsEverything();
    void requestOnOwnThreadCallsAtOnce();
    void requestFromWorkerCallsOnContextThread();
    void emptyCallbackDoesNothing();
};

// isTarget picks the class under test, since targets and statuses share one table. Values outside
// the known range are expected to give their number as the name.
void tst_ApplicationPermissions::names_data()
{
    QTest::addColumn<bool>("isTarget");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::newRow("camera") << true << 0 << "Camera";
    QTest::newRow("screen recording") << true << 2 << "ScreenRecording";
    QTest::newRow("remote control") << true << 3 << "RemoteControl";
    QTest::newRow("unknown target") << true << 7 << "7";
    QTest::newRow("negative target") << true << -1 << "-1";
    QTest::newRow("denied") << false << 1 << "Denied";
    QTest::newRow("granted") << false << 2 << "Granted";
    QTest::newRow("unknown status") << false << 3 << "3";
}

void tst_ApplicationPermissions::names()
{
    QFETCH(bool, isTarget);
    QFETCH(int, value);
    QFETCH(QString, name);
    // A name starting with a digit or a minus sign marks an unknown value, which must also log a
    // critical message. The expectation has to be set before the call, and the test fails if the
    // message never comes.
    if (name.front().isDigit() || name.front() == '-')
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QString("Unexpected m_value: %1").arg(value)));
    QCOMPARE(isTarget ? ApplicationPermissionTarget(value).name() : ApplicationPermissionStatus(value).name(), name);
}

void tst_ApplicationPermissions::desktopGrantsEverything()
{
    // The numbers 0 to 3 are passed directly, so this relies on the targets having those values.
    for (int target = 0; target <= 3; ++target) {
        QCOMPARE(ApplicationPermissions::status(target).value(), int(ApplicationPermissionStatus::Granted));
        QVERIFY(!ApplicationPermissions::isRequestNeeded(target));
    }
}

void tst_ApplicationPermissions::requestOnOwnThreadCallsAtOnce()
{
    // -1 is none of the statuses used here, so a callback that was not run by the time request
    // returns fails the comparison. No events are processed in between.
    int got = -1;
    ApplicationPermissions::request(ApplicationPermissionTarget::ScreenRecording, nullptr,
                                    [&](ApplicationPermissionStatus s) { got = s.value(); });
    QCOMPARE(got, int(ApplicationPermissionStatus::Granted));
}

void tst_ApplicationPermissions::requestFromWorkerCallsOnContextThread()
{
    QObject context;
    // Written by the callback through a reference; it stays null until the callback has run.
    QThread* calledOn = nullptr;
    QThread* worker = QThread::create([&] {
        ApplicationPermissions::request(ApplicationPermissionTarget::Camera, &context,
                                        [&](ApplicationPermissionStatus) { calledOn = QThread::currentThread(); });
    });
    worker->start();
    // wait blocks this thread without processing events, so a call queued for the context stays
    // pending.
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(!calledOn); // not before the context's event loop runs
    // Runs the event loop until the callback has arrived or the macro times out.
    QTRY_COMPARE(calledOn, QThread::currentThread());
}

namespace tst_application_permissions_cpp {

// Counts the queued calls delivered to the objects it filters.
class QueuedCallCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt delivers a queued call to an object as a MetaCall event.
        if (event->type() == QEvent::MetaCall)
            ++m_count;
        // False lets the event go on to the object, so the callback still runs.
        return false;
    }
    int m_count = 0;
};

// The lambda holds context and callback by reference; waiting for the worker keeps both valid
// while it runs.
void requestFromWorker(QObject* context, const ApplicationPermissions::Callback& callback)
{
    QThread* worker = QThread::create(
        [&] { ApplicationPermissions::request(ApplicationPermissionTarget::Camera, context, callback); });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
}

} // namespace tst_application_permissions_cpp

void tst_ApplicationPermissions::emptyCallbackDoesNothing()
{
    using namespace tst_application_permissions_cpp;
    QObject context;
    QueuedCallCounter calls;
    // Installed before the first request, so that no queued call is missed.
    context.installEventFilter(&calls);

    // Without a callback nothing is queued for the context, from its own
    // thread or another.
    ApplicationPermissions::request(ApplicationPermissionTarget::Microphone, nullptr, {});
    ApplicationPermissions::request(ApplicationPermissionTarget::Microphone, &context, {});
    requestFromWorker(&context, {});
    // Delivers what is pending for the context at once, without an event loop; otherwise a count
    // of zero could just mean not delivered yet.
    QCoreApplication::sendPostedEvents(&context);
    QCOMPARE(calls.m_count, 0);

    // The same request with a callback is queued and delivered: the counter
    // does see such calls.
    int got = -1;
    requestFromWorker(&context, [&](ApplicationPermissionStatus status) { got = status.value(); });
    QCoreApplication::sendPostedEvents(&context);
    // The total is still 1, so the earlier requests with an empty callback added nothing.
    QCOMPARE(calls.m_count, 1);
    QCOMPARE(got, int(ApplicationPermissionStatus::Granted));
}

OC_TEST_GUILESS_MAIN(tst_ApplicationPermissions)
#include "tst_ApplicationPermissions.moc"
