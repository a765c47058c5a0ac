/*
 * Starts a helper program in a child process for each crash mode, since a real crash would end the
 * test itself. The helper prints the directories of its crash reports and its logs, and the test
 * takes them from that output. It checks first how the process ended, then the report, and last
 * the logged line if the mode has one.
 */
#include "execution_monitor/ExecutionMonitor.h"

#include "OcTest.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The diagnostic actions crash the program for real: each run ends through
// the execution monitor with a crash report, and the assertion and fatal
// messages are logged with their source location.
class TestGlobalActionsCrash : public QObject
{
    Q_OBJECT

private slots:
    void crashesWithAReport_data();
    void crashesWithAReport();

private:
    QTemporaryDir m_dataHome;
};

void TestGlobalActionsCrash::crashesWithAReport_data()
{
    // "description" and "logged" are searched for as plain text, but "location" is a regular
    // expression. An empty "logged" ends the test after the report, as for the division by zero,
    // which logs no message of its own.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("location");

    QTest::newRow("division by zero")
        << "division"
        << "The thread tried to divide an integer value by an integer divisor of zero."
        << ""
        << "";
    QTest::newRow("assert failure") << "assert"
                                    << "Unknown exception."
                                    << "ASSERT failure in operator_console_app_impl::GlobalActionsImpl::"
                                       "onActionTriggered: \"SimulateAssertFailureAction triggered\""
                                    << "GlobalActionsImpl\\.cpp, line [1-9][0-9]*\\b";
    QTest::newRow("fatal error") << "fatal"
                                 << "Unknown exception."
                                 << "SimulateFatalErrorAction triggered"
                                 << "GlobalActionsImpl::onActionTriggered:[1-9][0-9]* ";
}

void TestGlobalActionsCrash::crashesWithAReport()
{
#ifdef OC_SANITIZE
    QSKIP("A deliberate crash in a sanitizer build");
#endif
    QFETCH(QString, mode);
    QFETCH(QString, description);
    QFETCH(QString, logged);
    QFETCH(QString, location);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A data directory of its own for each mode, so that the report of one run is not counted in
    // the next.
    const QString dataHome = m_dataHome.filePath(mode);
    QVERIFY(QDir().mkpath(dataHome));
    environment.insert("XDG_DATA_HOME", dataHome);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/operator_console_app_crash_actions_helper", {mode});
    // Also false if the helper could not be started, not only after the 60 seconds.
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The execution monitor turns the crash into an ordinary exit with its own code. A process
    // killed by the signal itself would give CrashExit here.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), ExecutionMonitor::crashExitCode());

    QString crashDir;
    QString logDir;
    for (const QString& line : out.split('\n')) {
        // The numbers cut off the prefix with its space: "CRASH-DIR: " has 11 characters and
        // "LOG-DIR: " below has 9.
        if (line.startsWith("CRASH-DIR: "))
            crashDir = line.mid(11);
        if (line.startsWith("LOG-DIR: "))
            logDir = line.mid(9);
    }
    const QFileInfoList reports = QDir(crashDir).entryInfoList({"crash-*.log"}, QDir::Files);
    // Exactly one, which relies on the fresh data directory of this mode.
    QCOMPARE(reports.size(), 1);
    QFile report(reports.first().absoluteFilePath());
    QVERIFY(report.open(QIODevice::ReadOnly));
    const QString reportText = QString::fromUtf8(report.readAll());
    // The quotes are part of the search, so the report must hold the whole description and not a
    // longer text containing it.
    QVERIFY2(reportText.contains('"' + description + '"'), qPrintable(reportText));

    if (logged.isEmpty())
        return;
    // The fatal line tells where it was raised.
    QString logText;
    // Every file in the directory is read, so the test does not depend on how the log files are
    // named.
    for (const QFileInfo& file : QDir(logDir).entryInfoList(QDir::Files)) {
        QFile log(file.absoluteFilePath());
        if (log.open(QIODevice::ReadOnly))
            logText += QString::fromUtf8(log.readAll());
    }
    // value(0) gives an empty string if no line matches, so the next check can print the whole log
    // instead of reading past the end of the list.
    const QString line = logText.split('\n').filter(logged).value(0);
    QVERIFY2(!line.isEmpty(), qPrintable(logText));
    QVERIFY2(line.contains(QRegularExpression(location)), qPrintable(line));
}

OC_TEST_GUILESS_MAIN(TestGlobalActionsCrash)
#include "tst_GlobalActionsCrash.moc"
