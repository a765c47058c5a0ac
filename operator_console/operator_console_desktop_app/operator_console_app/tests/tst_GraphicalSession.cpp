/*
 * Checks how the program decides that it has no display to draw on, at two levels. One test calls
 * GraphicalSession::isMissing with a command line, an environment and a plugin list made by hand,
 * so its rows do not depend on the machine. The other starts the real program from the test's own
 * directory, with the display variables taken out of its environment, and compares exit code,
 * standard output and standard error exactly. Qt Test fills each test's rows from the slot of the
 * same name ending in _data, which runs first.
 */
#include "operator_console_app/impl/GraphicalSession.h"

#include "OcTest.h"

#include <QProcess>
#include <QTest>

#include <algorithm>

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

    // Below, the X11 and Wayland plugins are installed; the last rows take
    // the Wayland plugins away.
    QTest::newRow("nothing named") << "" << QStringList() << ""
                                   << "" << true;
    QTest::newRow("X11 display, default platform") << "" << QStringList() << ":0"
                                                   << "" << false;
    QTest::newRow("Wayland display, default platform") << "" << QStringList() << ""
                                                       << "wayland-0" << false;
    // A named platform is judged by its own variable alone: the Wayland display given here does
    // not help xcb.
    QTest::newRow("xcb without DISPLAY") << "xcb" << QStringList() << ""
                                         << "wayland-0" << true;
    // What follows the colon is plugin options, so this counts as plain xcb and still needs
    // DISPLAY.
    QTest::newRow("xcb with plugin options") << "xcb:nograb" << QStringList() << ""
                                             << "" << true;
    QTest::newRow("xcb with DISPLAY") << "xcb" << QStringList() << ":1"
                                      << "" << false;
    QTest::newRow("wayland without WAYLAND_DISPLAY") << "wayland" << QStringList() << ":0"
                                                     << "" << true;
    QTest::newRow("wayland-egl with WAYLAND_DISPLAY") << "wayland-egl" << QStringList() << ""
                                                      << "w" << false;
    // The variable may list several platforms, separated by semicolons, and one usable entry is
    // enough: wayland has no display here, but xcb has ":0".
    QTest::newRow("wayland, then xcb with DISPLAY") << "wayland;xcb" << QStringList() << ":0"
                                                    << "" << false;
    // offscreen needs no display, so as a fallback it makes the list usable even though xcb is
    // not.
    QTest::newRow("xcb, then offscreen") << "xcb;offscreen" << QStringList() << ""
                                         << "" << false;
    QTest::newRow("offscreen") << "offscreen" << QStringList() << ""
                               << "" << false;
    // The variable alone would give false. The argument replaces it with xcb, which has no
    // DISPLAY, hence true.
    QTest::newRow("-platform over the variable")
        << "offscreen" << QStringList{"-platform", "xcb"} << ""
        << "" << true;
    QTest::newRow("--platform offscreen") << "" << QStringList{"--platform", "offscreen"} << ""
                                          << "" << false;
    // With no value after it the option is ignored, and offscreen from the variable stays in
    // force.
    QTest::newRow("-platform without a name") << "offscreen" << QStringList{"-platform"} << ""
                                              << "" << false;
    QTest::newRow("no Wayland plugin: Wayland display alone") << "" << QStringList() << ""
                                                              << "wayland-0" << true;
    QTest::newRow("no Wayland plugin: wayland named") << "wayland" << QStringList() << ""
                                                      << "wayland-0" << true;
    // Each entry fails for its own reason: wayland has a display but no plugin, xcb has a plugin
    // but no display.
    QTest::newRow("no Wayland plugin: wayland, then xcb without DISPLAY")
        << "wayland;xcb" << QStringList() << ""
        << "wayland-0" << true;
    QTest::newRow("no Wayland plugin: X11 display") << "" << QStringList() << ":0"
                                                    << "wayland-0" << false;
}

void TestGraphicalSession::decision()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, missing);
    QProcessEnvironment environment;
    // Rows without a value insert an empty string instead of leaving the variable out, so
    // isMissing has to treat empty like unset.
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("DISPLAY", display);
    environment.insert("WAYLAND_DISPLAY", waylandDisplay);
    // The row's tag is more than a label: its beginning picks the plugin list. A renamed row, or a
    // new one without this prefix, is tested with the Wayland plugins installed.
    const QStringList installed = QString(QTest::currentDataTag()).startsWith("no Wayland plugin")
        ? QStringList{"xcb", "offscreen"}
        : QStringList{"xcb", "wayland", "wayland-egl", "offscreen"};
    // The program's name comes first, as in a real argument list, so options start at index 1.
    const QStringList commandLine = QStringList{"operator_console_desktop_app"} + arguments;
    QCOMPARE(GraphicalSession::isMissing(commandLine, environment, installed), missing);
}

void TestGraphicalSession::programWithoutDisplay_data()
{
    QTest::addColumn<bool>("platformSet");
    QTest::addColumn<QString>("waylandDisplay");
    // Holds just the middle of the expected line; the test adds the product name before it and the
    // xvfb-run hint after it.
    QTest::addColumn<QString>("missing");
    const QString noSession = "needs a graphical session (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY "
                              "names one";
    QTest::newRow("no platform named") << false << "" << noSession;
    QTest::newRow("xcb") << true << "" << noSession;
    QTest::newRow("Wayland display without the Wayland plugin")
        << false << "wayland-0"
        << "needs an X server (X11, or XWayland on a Wayland desktop), but DISPLAY names none and the framework's "
           "Wayland platform plugin is not installed";
}

void TestGraphicalSession::programWithoutDisplay()
{
    QFETCH(bool, platformSet);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, missing);
    QProcess process;
    // The child keeps the rest of the caller's environment and loses just these three variables,
    // so the result is the same on a desktop and on a headless machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    if (platformSet)
        environment.insert("QT_QPA_PLATFORM", "xcb");
    // This row's message is right only where no Wayland plugin is installed, so elsewhere the row
    // is skipped, not failed.
    if (!waylandDisplay.isEmpty()) {
        const QStringList installed = GraphicalSession::installedPlatforms(environment);
        const auto isWayland = [](const QString& name) { return name.startsWith("wayland"); };
        if (std::any_of(installed.cbegin(), installed.cend(), isWayland))
            QSKIP("a Wayland platform plugin is installed here");
        environment.insert("WAYLAND_DISPLAY", waylandDisplay);
    }
    process.setProcessEnvironment(environment);
    const QString program = QCoreApplication::applicationDirPath() + "/operator_console_desktop_app";
    process.start(program, {"--diagnostics"});
    // Also false when the program could not be started, for example because it was not built into
    // this directory.
    QVERIFY(process.waitForFinished(60000));
    // Checked before the exit code, which means something only after a normal exit; an abort would
    // show up here as CrashExit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString errorText = QString::fromUtf8(process.readAllStandardError());
    // The whole of standard error is compared, final newline included, so one extra warning from
    // the framework fails the test too.
    QCOMPARE(errorText, "Quorvane Live Chat Operator Console " + missing + "; to try it without a display, start it under xvfb-run: xvfb-run -a " + program + "\n");
}

OC_TEST_GUILESS_MAIN(TestGraphicalSession)
#include "tst_GraphicalSession.moc"
