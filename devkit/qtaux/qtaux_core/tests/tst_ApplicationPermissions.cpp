#include "application_permissions/ApplicationPermissions.h"

#include "OcTest.h"
#include <QTest>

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
    if (name.front().isDigit() || name.front() == '-')
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QString("Unexpected m_value: %1").arg(value)));
    QCOMPARE(isTarget ? ApplicationPermissionTarget(value).name() : ApplicationPermissionStatus(value).name(), name);
}

void tst_ApplicationPermissions::desktopGrantsEverything()
{
    for (int target = 0; target <= 3; ++target) {
        QCOMPARE(ApplicationPermissions::status(target).value(), int(ApplicationPermissionStatus::Granted));
        QVERIFY(!ApplicationPermissions::isRequestNeeded(target));
    }
}

void tst_ApplicationPermissions::requestOnOwnThreadCallsAtOnce()
{
    int got = -1;
    ApplicationPermissions::request(ApplicationPermissionTarget::ScreenRecording, nullptr,
                                    [&](ApplicationPermissionStatus s) { got = s.value(); });
    QCOMPARE(got, int(ApplicationPermissionStatus::Granted));
}

void tst_ApplicationPermissions::requestFromWorkerCallsOnContextThread()
{
    QObject context;
    QThread* calledOn = nullptr;
    QThread* worker = QThread::create([&] {
        ApplicationPermissions::request(ApplicationPermissionTarget::Camera, &context,
                                        [&](ApplicationPermissionStatus) { calledOn = QThread::currentThread(); });
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(!calledOn); // not before the context's event loop runs
    QTRY_COMPARE(calledOn, QThread::currentThread());
}

void tst_ApplicationPermissions::emptyCallbackDoesNothing()
{
    ApplicationPermissions::request(ApplicationPermissionTarget::Microphone, nullptr, {});
}

OC_TEST_GUILESS_MAIN(tst_ApplicationPermissions)
#include "tst_ApplicationPermissions.moc"
