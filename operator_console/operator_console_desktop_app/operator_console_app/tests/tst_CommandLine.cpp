/*
 * Checks the command line at two levels. The first passes argument lists straight to the parser's
 * decision and compares only whether the program would end before starting. The second runs the
 * built program as a child process for some lists that end it, and compares its exit code and both
 * output streams. Each test function takes its rows from the _data function of the same name,
 * which Qt Test calls first, so a row's values must follow the order of the columns.
 */
#include "operator_console_app/impl/CommandLine.h"

#include "OcTest.h"

#include <QProcess>
#include <QTest>

using operator_console_app_impl::CommandLine;

// What the program accepts on its command line: the parser's decision in
// process, and the real program's answer where it ends before starting.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
    void programEndsBeforeStart_data();
    void programEndsBeforeStart();
};

void TestCommandLine::decision_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("endsBeforeStart");

    QTest::newRow("no arguments") << QStringList() << false;
    QTest::newRow("--autostart") << QStringList{"--autostart"} << false;
    QTest::newRow("--diagnostics") << QStringList{"--diagnostics"} << false;
    QTest::newRow("both") << QStringList{"--autostart", "--diagnostics"} << false;
    QTest::newRow("a file name") << QStringList{"notes.txt"} << false;
    QTest::newRow("--version") << QStringList{"--version"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    QTest::newRow("--help, not declared") << QStringList{"--help"} << true;
    QTest::newRow("-h, not declared") << QStringList{"-h"} << true;
    QTest::newRow("single dash") << QStringList{"-diagnostics"} << true;
    QTest::newRow("value attached") << QStringList{"--diagnostics=1"} << true;
    QTest::newRow("unknown option") << QStringList{"--unknown"} << true;
}

void TestCommandLine::decision()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, endsBeforeStart);
    // The program name goes first, as in a real argument list, so the rows hold only what a user
    // would type after it.
    QCOMPARE(CommandLine::endsBeforeStart(QStringList{"operator_console_desktop_app"} + arguments), endsBeforeStart);
}

void TestCommandLine::programEndsBeforeStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdOut");
    QTest::addColumn<QString>("stdErr");

    QTest::newRow("--version") << QStringList{"--version"} << 0 << "QuorvaneConsole 7.2.6.26111618\n"
                               << "";
    QTest::newRow("--help") << QStringList{"--help"} << 1 << ""
                            << "QuorvaneConsole: Unknown option 'help'.\n";
    // A valid option before the unknown one does not change the outcome, and the message names
    // only the unknown one.
    QTest::newRow("unknown option")
        << QStringList{"--diagnostics", "--unknown"} << 1 << ""
        << "QuorvaneConsole: Unknown option 'unknown'.\n";
    QTest::newRow("value attached") << QStringList{"--diagnostics=on"} << 1 << ""
                                    << "QuorvaneConsole: Unexpected value after '--diagnostics'.\n";
}

void TestCommandLine::programEndsBeforeStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdOut);
    QFETCH(QString, stdErr);

    // Without any display: the answer needs none.
    QProcess process;
    // The child gets a changed copy; the environment of the test process itself stays as it was.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/operator_console_desktop_app", arguments);
    QVERIFY(process.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), stdOut);
    const QString errorText = QString::fromUtf8(process.readAllStandardError());
    // Other lines, such as library warnings, may share the error stream. An expected message
    // therefore only has to come last, and an empty expectation only rules out text with the
    // program's own prefix.
    if (stdErr.isEmpty())
        QVERIFY2(!errorText.contains("QuorvaneConsole:"), qPrintable(errorText));
    else
        QVERIFY2(errorText.endsWith(stdErr), qPrintable(errorText));
}

OC_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
