#include "operator_console_app/GraphicalSession.h"

#include "OcTest.h"

#include <QProcess>
#include <QTest>

using operator_console_app_impl::GraphicalSession;

// Without an X server or Wayland compositor the program says so in one line
// and ends with 1, where the framework would abort with a core dump.
class TestGraphicalSession : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
};

void TestGraphicalSession::decision_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("missing");

    QTest::newRow("nothing named") << "" << QStringList() << "" << "" << true;
    QTest::newRow("X11 display, default platform") << "" << QStringList() << ":0" << "" << false;
    QTest::newRow("Wayland display, default platform") << "" << QStringList() << "" << "wayland-0" << false;
    QTest::newRow("xcb without DISPLAY") << "xcb" << QStringList() << "" << "wayland-0" << true;
    QTest::newRow("xcb with plugin options") << "xcb:nograb" << QStringList() << "" << "" << true;
    QTest::newRow("xcb with DISPLAY") << "xcb" << QStringList() << ":1" << "" << false;
    QTest::newRow("wayland without WAYLAND_DISPLAY") << "wayland" << QStringList() << ":0" << "" << true;
    QTest::newRow("wayland-egl with WAYLAND_DISPLAY") << "wayland-egl" << QStringList() << "" << "w" << false;
    QTest::newRow("wayland, then xcb with DISPLAY") << "wayland;xcb" << QStringList() << ":0" << "" << false;
    QTest::newRow("xcb, then offscreen") << "xcb;offscreen" << QStringList() << "" << "" << false;
    QTest::newRow("offscreen") << "offscreen" << QStringList() << "" << "" << false;
    QTest::newRow("-platform over the variable")
        << "offscreen" << QStringList{"-platform", "xcb"} << "" << "" << true;
    QTest::newRow("--platform offscreen") << "" << QStringList{"--platform", "offscreen"} << "" << "" << false;
    QTest::newRow("-platform without a name") << "offscreen" << QStringList{"-platform"} << "" << "" << false;
}

void TestGraphicalSession::decision()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, missing);
    QProcessEnvironment environment;
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("DISPLAY", display);
    environment.insert("WAYLAND_DISPLAY", waylandDisplay);
    QCOMPARE(GraphicalSession::isMissing(QStringList{"operator_console_desktop_app"} + arguments, environment),
             missing);
}

void TestGraphicalSession::programWithoutDisplay_data()
{
    QTest::addColumn<bool>("platformSet");
    QTest::newRow("no platform named") << false;
    QTest::newRow("xcb") << true;
}

void TestGraphicalSession::programWithoutDisplay()
{
    QFETCH(bool, platformSet);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    if (platformSet)
        environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    const QString program = QCoreApplication::applicationDirPath() + "/operator_console_desktop_app";
    process.start(program, {"--diagnostics"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString errorText = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(errorText,
             "Quorvane Live Chat Operator Console needs a graphical session (X11 or Wayland), but neither DISPLAY nor "
             "WAYLAND_DISPLAY names one; to try it without a display, start it under xvfb-run: xvfb-run -a "
                 + program + "\n");
}

OC_TEST_GUILESS_MAIN(TestGraphicalSession)
#include "tst_GraphicalSession.moc"
