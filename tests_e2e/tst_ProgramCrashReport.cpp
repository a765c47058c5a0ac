#include "AutomationClient.h"
#include "ConsoleProcess.h"
#include "execution_monitor/ExecutionMonitor.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/TlsStandIn.h"

#include "OcTest.h"
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// A crash of the real program, through the diagnostics' "Simulate Fatal
// Error": the report it writes names the program's own functions in its call
// stack, not bare addresses, and closing the crash dialog ends the program
// with the crash exit code.
class tst_ProgramCrashReport : public QObject
{
    Q_OBJECT

private slots:
    void fatalErrorReportNamesTheProgramsFunctions();

private:
    // The text of the one crash report under home, once the crash dialog shows.
    static QString crashReportText(const QString &home);
};

QString tst_ProgramCrashReport::crashReportText(const QString &home)
{
    QStringList reports;
    QDirIterator files(home, {"crash-*.log"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        reports << files.next();
    if (reports.size() != 1) {
        qWarning() << "crash reports found:" << reports;
        return QString();
    }
    QFile report(reports.first());
    return report.open(QIODevice::ReadOnly) ? QString::fromUtf8(report.readAll()) : QString();
}

void tst_ProgramCrashReport::fatalErrorReportNamesTheProgramsFunctions()
{
#ifdef OC_SANITIZE
    QSKIP("A deliberate crash in a sanitizer build");
#endif
    QVERIFY2(!ConsoleProcess::programPath().isEmpty(), "OC_CONSOLE_PROGRAM names no program");
    QVERIFY2(sharedTestCertificates().isValid(), qPrintable(sharedTestCertificates().errorText()));
    // Short paths: the program's single-instance socket and the hook's live in here.
    QTemporaryDir dir("/tmp/oc-crash-XXXXXX");
    QVERIFY(dir.isValid());
    ChatServerStandIn server;
    QVERIFY(server.isListening());
    const QString home = dir.path() + "/home";
    ConsoleProcess console(home, server.baseUrl(), sharedTestCertificates().caBundlePath());
    const QString hookSocket = dir.path() + "/hook";
    QVERIFY(console.start(hookSocket, {"--diagnostics"}));
    AutomationClient hook;
    QVERIFY2(hook.connectTo(hookSocket, 60000, [&] { return console.isRunning(); }), qPrintable(console.output()));

    QJsonObject fatalError;
    for (const QJsonValue &action : hook.actions()) {
        if (action.toObject().value("text") == "Simulate Fatal Error")
            fatalError = action.toObject();
    }
    QVERIFY2(!fatalError.isEmpty(), "no \"Simulate Fatal Error\" action");
    QVERIFY(hook.act("trigger", fatalError));

    // The report is written before the dialog shows.
    QJsonObject dialog;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     if (!console.isRunning())
                         return true;
                     const QList<QJsonObject> found = AutomationClient::findAll(hook.tree(), [](const QJsonObject &node) {
                         return node.value("title").toString().startsWith("Fatal Error - ");
                     });
                     dialog = found.value(0);
                     if (dialog.isEmpty())
                         QTest::qWait(100);
                     return !dialog.isEmpty();
                 },
                 60000),
             qPrintable(console.output().right(4000)));
    QVERIFY2(!dialog.isEmpty(), qPrintable(console.output().right(4000)));
    const QString report = crashReportText(home);
    QVERIFY2(report.contains("Call stack:\n"), qPrintable(report));
    // The slot that raised the error, named in the program's own frame.
    const QRegularExpression ownFrame(
        "^\\S*/operator_console_desktop_app - operator_console_app_impl::GlobalActionsImpl::onActionTriggered\\(",
        QRegularExpression::MultilineOption);
    QVERIFY2(report.contains(ownFrame), qPrintable(report));

    QVERIFY(hook.act("close", dialog));
    QVERIFY2(console.waitForEnd(60000), "the program did not end after its crash dialog");
    QCOMPARE(console.exitStatus(), QProcess::NormalExit);
    QCOMPARE(console.exitCode(), ExecutionMonitor::crashExitCode());
}

OC_TEST_GUILESS_MAIN(tst_ProgramCrashReport)
#include "tst_ProgramCrashReport.moc"
