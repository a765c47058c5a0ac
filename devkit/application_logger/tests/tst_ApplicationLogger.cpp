/*
 * Tests the application logger from the outside: logAs sends messages through Qt's logging, and
 * the checks read them back from the logEvent signal, the log file, the recent lines and the crash
 * report files. The logger is a single instance shared by all tests, so init() gives it a known
 * configuration and removes the crash reports before each of them. Lines of earlier tests may
 * still be in the recent text, which is why many checks look only at its end.
 */
#include "application_logger/ApplicationLogger.h"
#include "application_logger/LogWriter.h"
#include "PermissionBits.h"
#include "application_logger/impl/LogFileUtil.h"

#include "OcTest.h"
#include <QLoggingCategory>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

// Qt Test runs the private slots in the order of their declaration; a slot ending in _data
// supplies the rows for the test of the same name.
class TestApplicationLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void severityThreshold();
    void severityTurnsCategoryLevelsOff_data();
    void severityTurnsCategoryLevelsOff();
    void eventFilter();
    void setConfigAnnouncesItself();
    void linesReachFileAndBuffer();
    void recentLinesAreTheTextOfTheirEvents_data();
    void recentLinesAreTheTextOfTheirEvents();
    void onlyTheConsoleAndTheFileMakeTextAtOnce();
    void crashCategoryWritesReport_data();
    void crashCategoryWritesReport();
    void crashReportFileContent();
    void reportsInOneSecondKeepSeparateFiles();
    void aReportCutShortIsNotToldAsWritten();
    void removeAllCrashReportsKeepsOtherFiles();
    void crashReportsAreForTheOwnerOnly();
    void recentLogTextCuts();
    void overlongLineKeepsItsBeginning();
    void crashLineDoesNotWaitForeverOnTheLock();
    void messageWrittenInsideTheHandlerReachesTheLog();
    void eventReachesReceiverInAnotherThread();

private:
    ApplicationLoggerConfig config(LogSeverity severity, bool filter = false,
                                   const QString& filterText = QString()) const;
    QStringList messagesWhile(const std::function<void()>& action) const;

    // Borrowed from ApplicationLogger::instance() in initTestCase; the test does not delete it.
    ApplicationLogger* m_logger = nullptr;
    // Takes the log files of the whole run and is removed together with the test object.
    QTemporaryDir m_logsDir;
};

namespace tst_application_logger_cpp {

// Logs one message as if it came from the given function. The signature matters: the expected
// lines show "void ns::A::write(int)" shortened to "A::write", followed by the fixed line number
// 10.
void logAs(const char* function, QtMsgType type, const QString& text,
           const char* category = "default")
{
    QMessageLogger logger("file.cpp", 10, function, category);
    switch (type) {
    case QtDebugMsg: logger.debug().noquote() << text; break;
    case QtInfoMsg: logger.info().noquote() << text; break;
    case QtWarningMsg: logger.warning().noquote() << text; break;
    case QtCriticalMsg: logger.critical().noquote() << text; break;
    // A fatal message would end the test process, so none is sent.
    case QtFatalMsg: break;
    }
}

// Gives an empty array when the file cannot be opened, so that a check on the content fails in the
// calling test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace tst_application_logger_cpp

// The usual configuration here: no console, log file on, 1048576 bytes per file, at most 10 files,
// all in the temporary folder. Tests that need the file off build their own configuration.
ApplicationLoggerConfig TestApplicationLogger::config(LogSeverity severity, bool filter,
                                                      const QString& filterText) const
{
    return ApplicationLoggerConfig(false, true, severity, 1048576, 10, filter, filterText,
                                   m_logsDir.path());
}

// Returns the messages announced while action runs. The receiver lives in the test's thread, so
// messages logged on that thread arrive directly, before action returns.
QStringList TestApplicationLogger::messagesWhile(const std::function<void()>& action) const
{
    QStringList messages;
    const auto connection = connect(m_logger, &ApplicationLogger::logEvent, this,
                                    [&messages](const LogEvent& e) { messages << e.message(); });
    action();
    // The lambda refers to the local list, so the connection must end before this function
    // returns.
    disconnect(connection);
    return messages;
}

void TestApplicationLogger::initTestCase()
{
    m_logger = ApplicationLogger::instance();
    QVERIFY(m_logger);
    // Can be checked only here: init() replaces the initial configuration before the first test
    // runs.
    QCOMPARE(m_logger->config(), ApplicationLoggerConfig::initialConfig());
}

// Runs before each test and each data row, so that a severity, a filter or a report left by one
// does not reach the next.
void TestApplicationLogger::init()
{
    m_logger->setConfig(config(LogSeverity(LogSeverity::Debug)));
    m_logger->removeAllCrashReports();
}

void TestApplicationLogger::severityThreshold()
{
    using namespace tst_application_logger_cpp;
    m_logger->setConfig(config(LogSeverity(LogSeverity::Warning)));
    // Created after setConfig, so that the lines announcing the new configuration are not counted.
    QSignalSpy spy(m_logger, &ApplicationLogger::logEvent);
    logAs("void A::f()", QtDebugMsg, "debug");
    logAs("void A::f()", QtInfoMsg, "info");
    logAs("void A::f()", QtWarningMsg, "warning");
    logAs("void A::f()", QtCriticalMsg, "critical");
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).value<LogEvent>().message(), "warning");
    QCOMPARE(spy.at(1).at(0).value<LogEvent>().message(), "critical");
    const QString recent = m_logger->recentLogText(-1);
    // The message follows " - " in a line, so this looks for the message itself and not for a
    // level name.
    QVERIFY(!recent.contains(" - debug"));
    QVERIFY(!recent.contains(" - info"));
    QVERIFY(recent.endsWith("CRITICAL A::f:10 - critical\r\n"));
}

void TestApplicationLogger::severityTurnsCategoryLevelsOff_data()
{
    // A level below the severity is off in every category, so that its
    // lines cost their writers nothing; critical lines stay on (the crash
    // category carries crash reports whatever the severity).
    QTest::addColumn<int>("severity");
    QTest::addColumn<QList<bool>>("enabled"); // debug, info, warning, critical
    QTest::newRow("debug") << int(LogSeverity::Debug) << QList<bool>{true, true, true, true};
    QTest::newRow("info") << int(LogSeverity::Info) << QList<bool>{false, true, true, true};
    QTest::newRow("warning") << int(LogSeverity::Warning) << QList<bool>{false, false, true, true};
    // Critical stays enabled even here, although the logger drops such an event at this severity;
    // crashCategoryWritesReport depends on that.
    QTest::newRow("fatal") << int(LogSeverity::Fatal) << QList<bool>{false, false, false, true};
}

void TestApplicationLogger::severityTurnsCategoryLevelsOff()
{
    QFETCH(int, severity);
    QFETCH(QList<bool>, enabled);
    // Static, so it is registered before the first setConfig and stays so for all rows: each new
    // configuration has to change a category that already exists. madeAfter covers a category
    // created once the configuration is in force.
    static QLoggingCategory madeBefore("oc.test.before");
    m_logger->setConfig(config(LogSeverity(severity)));
    QLoggingCategory madeAfter("oc.test.after");
    for (QLoggingCategory* category : {&madeBefore, &madeAfter, QLoggingCategory::defaultCategory()}) {
        QCOMPARE(category->isDebugEnabled(), enabled.at(0));
        QCOMPARE(category->isInfoEnabled(), enabled.at(1));
        QCOMPARE(category->isWarningEnabled(), enabled.at(2));
        QCOMPARE(category->isCriticalEnabled(), enabled.at(3));
    }

    // A line of a level that is off never reaches the logger.
    QSignalSpy spy(m_logger, &ApplicationLogger::logEvent);
    int formatted = 0;
    // Counts how often the argument is evaluated. qCDebug skips the whole stream expression when
    // its level is off, so the count stays 0 except in the "debug" row.
    const auto counted = [&formatted] { return QString::number(++formatted); };
    qCDebug(madeAfter) << counted();
    QCOMPARE(formatted, enabled.at(0) ? 1 : 0);
    QCOMPARE(spy.size(), enabled.at(0) ? 1 : 0);
}

void TestApplicationLogger::eventFilter()
{
    using namespace tst_application_logger_cpp;
    // The first line is a comment and gives no pattern. "Keep::" matches the start of "Keep::f",
    // while the short name of the second message does not start with it.
    m_logger->setConfig(config(LogSeverity(LogSeverity::Debug), true, "# keep\nKeep::"));
    QStringList messages = messagesWhile([] {
        logAs("void Keep::f(int)", QtInfoMsg, "kept");
        logAs("void ns::Drop::f()", QtInfoMsg, "dropped");
    });
    QCOMPARE(messages, QStringList{"kept"});

    // An enabled filter without patterns lets nothing through.
    m_logger->setConfig(config(LogSeverity(LogSeverity::Debug), true, "# nothing"));
    // Critical on purpose: a high level does not get a message past the filter.
    messages = messagesWhile([] { logAs("void Keep::f(int)", QtCriticalMsg, "x"); });
    QVERIFY(messages.isEmpty());
}

void TestApplicationLogger::setConfigAnnouncesItself()
{
    const QString logs = "\"" + QDir(m_logsDir.path()).absolutePath() + "\"";
    const QString crashes = "\"" + m_logger->crashReportsDir().absolutePath() + "\"";
    // Info differs from the Debug set by init(), so the logger sees a real change and announces
    // it.
    const ApplicationLoggerConfig withFile = config(LogSeverity(LogSeverity::Info));
    QStringList messages = messagesWhile([&] { m_logger->setConfig(withFile); });
    QCOMPARE(messages, (QStringList{"Logs write to a log files are:  ENABLED", "Current Logs directory:  " + logs, "Current Crash Reports directory:  " + crashes}));
    QCOMPARE(m_logger->config(), withFile);

    // Setting an equal configuration again must stay silent.
    messages = messagesWhile([&] { m_logger->setConfig(withFile); });
    QVERIFY(messages.isEmpty());

    // Differs from withFile only in the file flag; the announcement then leaves out the logs
    // directory.
    const ApplicationLoggerConfig withoutFile(false, false, LogSeverity(LogSeverity::Info), 1048576,
                                              10, false, QString(), m_logsDir.path());
    messages = messagesWhile([&] { m_logger->setConfig(withoutFile); });
    QCOMPARE(messages, (QStringList{"Logs write to a log files are:  DISABLED", "Current Crash Reports directory:  " + crashes}));
}

void TestApplicationLogger::linesReachFileAndBuffer()
{
    using namespace tst_application_logger_cpp;
    // The new file is found by comparing names, not counts, because creating it may prune an old
    // one and leave the count unchanged.
    QStringList before;
    for (const QFileInfo& info : m_logger->logFiles())
        before << info.fileName();
    // Makes the next line open a new file, so that the content checked below does not depend on
    // what earlier tests wrote.
    application_logger_impl::LogFileUtil::closeCurrentFile();
    // The message holds a backslash and the letter "n", not a line break; the entry is still
    // expected to break there, with CR LF and four spaces.
    logAs("void ns::A::write(int)", QtWarningMsg, "line\\none");
    QFileInfoList files = m_logger->logFiles();
    files.removeIf([&](const QFileInfo& info) { return before.contains(info.fileName()); });
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().absolutePath(), QDir(m_logsDir.path()).absolutePath());
    const QByteArray content = readAll(files.first().absoluteFilePath());
    // The message's second line is indented: one message is one entry.
    QVERIFY2(content.endsWith(" WARNING A::write:10 - line\r\n    one\r\n"), content);
    QVERIFY(m_logger->recentLogText(-1).endsWith(" WARNING A::write:10 - line\r\n    one\r\n"));
}

void TestApplicationLogger::recentLinesAreTheTextOfTheirEvents_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message");
    QTest::newRow("debug") << int(QtDebugMsg) << "default"
                           << "plain";
    QTest::newRow("info, other category") << int(QtInfoMsg) << "oc.network"
                                          << "Received: 3 jsCommands";
    // Characters of 2, 3 and 4 bytes in UTF-8: with the two spaces that is 11 bytes from 6 UTF-16
    // units, so a size counted in QString characters would be wrong.
    QTest::newRow("warning, non-ASCII") << int(QtWarningMsg) << "default"
                                        << QString::fromUtf8("\xc3\xa4 \xe2\x82\xac \xf0\x9f\x98\x80");
    QTest::newRow("critical, line break") << int(QtCriticalMsg) << "default"
                                          << "first\nsecond";
    QTest::newRow("brackets") << int(QtDebugMsg) << "oc.network"
                              << "DataFrame[m_dataFrameId=7, m_networkString=\"top.x([1])\"]";
    QTest::newRow("pre markers") << int(QtWarningMsg) << "default"
                                 << "a [pre]b[/pre] c";
}

// Where no console and no file take a line, the recent lines make it when
// read: it is the text of the event as announced when it was logged.
void TestApplicationLogger::recentLinesAreTheTextOfTheirEvents()
{
    using namespace tst_application_logger_cpp;
    QFETCH(int, type);
    QFETCH(QString, category);
    QFETCH(QString, message);
    m_logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Debug),
                                                1048576, 10, false, QString(), m_logsDir.path()));
    QSignalSpy spy(m_logger, &ApplicationLogger::logEvent);
    const QByteArray categoryName = category.toUtf8();
    // Two lines in a row, so that the border between them is compared as well.
    logAs("void ns::A::start()", QtInfoMsg, "start", categoryName.constData());
    logAs("void ns::A::write(int)", QtMsgType(type), message, categoryName.constData());
    QCOMPARE(spy.size(), 2);
    // Joins the announced events as the buffer does, with CR LF after each line.
    const QByteArray lines = spy.at(0).at(0).value<LogEvent>().text() + "\r\n"
        + spy.at(1).at(0).value<LogEvent>().text() + "\r\n";
    // Guards the comparison below: the expected text must really hold the lines just logged.
    QVERIFY2(lines.contains("A::write:10 - "), lines);
    const QByteArray recent = m_logger->recentLogText(-1).toUtf8();
    QVERIFY2(recent.endsWith(lines), recent.right(400));
}

// A line that only the recent lines take is not made into text until they
// are read.
void TestApplicationLogger::onlyTheConsoleAndTheFileMakeTextAtOnce()
{
    using namespace tst_application_logger_cpp;
    m_logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Debug),
                                                1048576, 10, false, QString(), m_logsDir.path()));
    const quint64 before = LogEvent::madeTextCount();
    logAs("void A::f()", QtDebugMsg, "one");
    logAs("void A::f()", QtWarningMsg, "two");
    // Both lines are in the buffer by now, but only as the parts of their events.
    QCOMPARE(LogEvent::madeTextCount(), before);
    const QString recent = m_logger->recentLogText(-1);
    QVERIFY(recent.contains(" DEBUG A::f:10 - one\r\n"));
    QVERIFY(recent.endsWith(" WARNING A::f:10 - two\r\n"));
    // Reading made the text, so the counter must have moved.
    QVERIFY(LogEvent::madeTextCount() > before);

    // With the file on, the recent lines keep the text made for the file. (An
    // over-long line first leaves only its own beginning in the buffer.)
    m_logger->setConfig(config(LogSeverity(LogSeverity::Debug)));
    // 1100000 bytes exceed the 1048576 of the buffer, which is cleared of all deferred lines.
    // Otherwise the later read would make their text and raise the counter.
    logAs("void A::f()", QtDebugMsg, QString(1100000, 'x'));
    const quint64 withFile = LogEvent::madeTextCount();
    logAs("void A::f()", QtDebugMsg, "three");
    // The one text made is the one for the file.
    QCOMPARE(LogEvent::madeTextCount(), withFile + 1);
    QVERIFY(m_logger->recentLogText(-1).endsWith(" DEBUG A::f:10 - three\r\n"));
    // Reading took the stored text and made nothing anew.
    QCOMPARE(LogEvent::madeTextCount(), withFile + 1);
}

void TestApplicationLogger::crashCategoryWritesReport_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("writesFile");
    // A report needs both the critical level and the exact category "crash"; each of the other
    // rows breaks one of these conditions.
    QTest::newRow("critical crash") << "crash" << int(QtCriticalMsg) << true;
    QTest::newRow("other case") << "Crash" << int(QtCriticalMsg) << false;
    QTest::newRow("warning crash") << "crash" << int(QtWarningMsg) << false;
    QTest::newRow("other category") << "default" << int(QtCriticalMsg) << false;
}

void TestApplicationLogger::crashCategoryWritesReport()
{
    using namespace tst_application_logger_cpp;
    QFETCH(QString, category);
    QFETCH(int, type);
    QFETCH(bool, writesFile);
    // The event itself is dropped; the report file does not depend on it.
    m_logger->setConfig(config(LogSeverity(LogSeverity::Fatal)));
    const QByteArray name = category.toUtf8();
    logAs("void R::report()", QtMsgType(type), "report body", name.constData());
    QCOMPARE(m_logger->crashReportFiles().size(), writesFile ? 1 : 0);
}

void TestApplicationLogger::crashReportFileContent()
{
    using namespace tst_application_logger_cpp;
    // Set here so that the "Version:" line has a known value; it stays set for the tests that
    // follow.
    QCoreApplication::setApplicationVersion("1.2.3");
    const QStringList messages = messagesWhile(
        [] { logAs("void R::report()", QtCriticalMsg, "first\nsecond", "crash"); });
    const QFileInfoList files = m_logger->crashReportFiles();
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().fileName().startsWith("crash-"));

    const QString content = QString::fromUtf8(readAll(files.first().absoluteFilePath()));
    // The report's own lines end in CR LF, while the body keeps its bare line feed. Splitting at
    // CR LF therefore gives seven header lines and the whole body as the eighth.
    const QStringList lines = content.split("\r\n");
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), "Please, send this crash report to application manufacturer.");
    QCOMPARE(lines.at(1), "");
    QVERIFY(lines.at(2).startsWith("Timestamp: "));
    QVERIFY(lines.at(2).endsWith(" GMT"));
    QCOMPARE(lines.at(3), "Application: " + QCoreApplication::applicationName());
    QCOMPARE(lines.at(4), "Version: 1.2.3");
    QCOMPARE(lines.at(5), "Platform: " + QSysInfo::prettyProductName());
    QCOMPARE(lines.at(6), "");
    QCOMPARE(lines.at(7), "first\nsecond");

    const QString path = QDir::toNativeSeparators(files.first().absoluteFilePath());
    // The logger announces the path of the file in a message of its own, besides the report
    // itself.
    QVERIFY(messages.contains("Wrote new Crash Report by path:  \"" + path + "\""));
    QVERIFY(messages.contains("first\nsecond"));
}

// A full disk, here a limit on the size of the files this process writes:
// the report does not fit, and the log does not say it was written.
void TestApplicationLogger::aReportCutShortIsNotToldAsWritten()
{
    using namespace tst_application_logger_cpp;
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Past the limit a write fails instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // A failing QCOMPARE returns from the function at once, so the limit and the signal handler
    // are restored by a guard and not at the end.
    const auto restore = qScopeGuard([&previous, previousHandler] {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    });
    rlimit small = previous;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again. The
    // limit also holds for the log file, whose writes may fail meanwhile and be reported on
    // stderr.
    small.rlim_cur = 512;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // 4096 characters cannot fit into 512 bytes, whatever the header takes.
    const QString report(4096, QLatin1Char('x'));
    const QStringList messages = messagesWhile([&report] { logAs("void R::report()", QtCriticalMsg, report, "crash"); });
    // The file was created before the write failed, so the shortened report still counts as one.
    QCOMPARE(m_logger->crashReportFiles().size(), 1);
    for (const QString& message : messages)
        QVERIFY2(!message.startsWith("Wrote new Crash Report"), qPrintable(message));
}

void TestApplicationLogger::reportsInOneSecondKeepSeparateFiles()
{
    using namespace tst_application_logger_cpp;
    // Logged without a pause, so the three reports may get the same time; none may overwrite
    // another.
    logAs("void R::report()", QtCriticalMsg, "one", "crash");
    logAs("void R::report()", QtCriticalMsg, "two", "crash");
    logAs("void R::report()", QtCriticalMsg, "three", "crash");
    const QFileInfoList files = m_logger->crashReportFiles();
    QCOMPARE(files.size(), 3);
    QStringList bodies;
    for (const QFileInfo& file : files)
        bodies << QString::fromUtf8(readAll(file.absoluteFilePath())).section("\r\n", -1);
    // The order of files made this close together is not fixed, so the bodies are compared sorted:
    // "one", "three", "two".
    bodies.sort();
    QCOMPARE(bodies, (QStringList{"one", "three", "two"}));
}

// A crash report holds the recent log: whatever the process's umask, the
// report is the owner's alone and so is its folder, also one found open.
void TestApplicationLogger::crashReportsAreForTheOwnerOnly()
{
    using namespace tst_application_logger_cpp;
    // With this mask a default file would get 0644 and a default folder 0755, so 0600 and 0700
    // below can only come from permissions set by the logger.
    const mode_t previousMask = ::umask(022);
    const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
    const QString folder = m_logger->crashReportsDir().absolutePath();
    // Removes the folder, so that the next report has to create it.
    QVERIFY(QDir(folder).removeRecursively());
    logAs("void R::report()", QtCriticalMsg, "one", "crash");
    QFileInfoList files = m_logger->crashReportFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(permissionBits(files.first().absoluteFilePath()), 0600);
    QCOMPARE(permissionBits(folder), 0700);

    // Opens the existing folder to others; the next report must close it again.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
    logAs("void R::report()", QtCriticalMsg, "two", "crash");
    QCOMPARE(permissionBits(folder), 0700);
}

void TestApplicationLogger::removeAllCrashReportsKeepsOtherFiles()
{
    using namespace tst_application_logger_cpp;
    logAs("void R::report()", QtCriticalMsg, "one", "crash");
    const QDir dir = m_logger->crashReportsDir();
    // A file that is not a crash report, in the same folder: it must be neither counted nor
    // removed.
    QFile other(dir.filePath("keep.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QCOMPARE(m_logger->crashReportFiles().size(), 1);
    m_logger->removeAllCrashReports();
    QVERIFY(m_logger->crashReportFiles().isEmpty());
    QVERIFY(QFile::exists(dir.filePath("keep.txt")));
    QVERIFY(m_logger->makeCrashReportFileName().startsWith("crash-"));
}

void TestApplicationLogger::recentLogTextCuts()
{
    using namespace tst_application_logger_cpp;
    logAs("void A::f()", QtInfoMsg, QString::fromUtf8("\xc3\xa4"));
    const QByteArray all = m_logger->recentLogText(-1).toUtf8();
    QVERIFY(all.endsWith("\xc3\xa4\r\n"));
    QCOMPARE(m_logger->recentLogText(0), QString());
    // Cut inside the last character: it becomes a replacement character.
    const QString cut = m_logger->recentLogText(int(all.size()) - 3);
    QCOMPARE(cut.back(), QChar(QChar::ReplacementCharacter));
}

void TestApplicationLogger::overlongLineKeepsItsBeginning()
{
    using namespace tst_application_logger_cpp;
    // With console and file off, the buffer gets the event itself, so the over-long case is
    // reached through RecentLogBuffer::append.
    m_logger->setConfig(ApplicationLoggerConfig(false, false, LogSeverity(LogSeverity::Debug),
                                                1048576, 10, false, QString(), m_logsDir.path()));
    logAs("void A::f()", QtInfoMsg, "before");
    const QString longText = "BEGIN" + QString(1100000, 'x');
    logAs("void A::f()", QtInfoMsg, longText);
    const QString recent = m_logger->recentLogText(-1);
    QVERIFY(!recent.isEmpty());
    QVERIFY(recent.contains(" - BEGINxxx"));
    // The long line alone fills the buffer, so the line before it must be gone.
    QVERIFY(!recent.contains(" - before"));
    QVERIFY(recent.endsWith("\r\n"));
    QVERIFY(recent.toUtf8().size() <= 1048576);

    // A full buffer still takes new lines: the long one is dropped to make room.
    logAs("void A::f()", QtInfoMsg, "after");
    QVERIFY(m_logger->recentLogText(-1).endsWith(" - after\r\n"));
}

void TestApplicationLogger::crashLineDoesNotWaitForeverOnTheLock()
{
    using namespace tst_application_logger_cpp;
    // A receiver on another thread holds the logger's lock (it runs inside
    // the emission) and waits until the crash report was handled here.
    QSemaphore holding;
    QSemaphore release;
    QThread* holder = QThread::create([&] {
        // A direct connection runs the lambda on the thread that emits, here the holder, while the
        // emission is still going on.
        const auto connection = connect(
            m_logger, &ApplicationLogger::logEvent, m_logger,
            [&](const LogEvent& event) {
                // Other messages pass through, so the crash line logged below does not block in
                // this receiver itself.
                if (event.message() == "hold the lock") {
                    holding.release();
                    release.acquire();
                }
            },
            Qt::DirectConnection);
        logAs("void H::hold()", QtInfoMsg, "hold the lock");
        disconnect(connection);
    });
    holder->start();
    // Waits until the holder is inside the emission; without this the crash line could be logged
    // before the lock is taken.
    holding.acquire();
    // This call must return while the lock is taken: the holder is released only afterwards, so
    // waiting without a limit would hang the test.
    logAs("void R::report()", QtCriticalMsg, "while locked", "crash");
    // Counted without the logger, whose lock is still taken.
    const int reports =
        int(m_logger->crashReportsDir().entryList({"*.log"}, QDir::Files).size());
    release.release();
    QVERIFY(holder->wait(10000));
    delete holder;
    // Compared only after the thread has ended, since a failure returns at once and would destroy
    // semaphores the thread still uses.
    QCOMPARE(reports, 1);
}

void TestApplicationLogger::messageWrittenInsideTheHandlerReachesTheLog()
{
    using namespace tst_application_logger_cpp;
    // A receiver that reports a crash while the logger handles a message:
    // Qt alone would send that report past the logger to the error stream.
    const auto connection =
        connect(m_logger, &ApplicationLogger::logEvent, this, [](const LogEvent& event) {
            // Reacts to "trigger" only; the nested report is announced too and must not start
            // another one.
            if (event.message() == "trigger") {
                log_writer::write(QtCriticalMsg,
                                  QMessageLogContext("file.cpp", 1, "void R::nested()", "crash"),
                                  "nested report");
            }
        });
    const QStringList messages = messagesWhile([] { logAs("void A::f()", QtInfoMsg, "trigger"); });
    disconnect(connection);
    QVERIFY(messages.contains("nested report"));
    QCOMPARE(m_logger->crashReportFiles().size(), 1);
}

void TestApplicationLogger::eventReachesReceiverInAnotherThread()
{
    using namespace tst_application_logger_cpp;
    QThread thread;
    QObject receiver;
    // The receiver belongs to the other thread, so the signal is queued and the event is copied
    // and delivered by that thread's event loop.
    receiver.moveToThread(&thread);
    QStringList received;
    // The list is filled on the other thread and read on this one.
    QMutex mutex;
    connect(m_logger, &ApplicationLogger::logEvent, &receiver, [&](const LogEvent& event) {
        QMutexLocker locker(&mutex);
        received << event.message();
    });
    thread.start();
    logAs("void A::f()", QtInfoMsg, "queued");
    // Delivery takes an unknown time, so the check is repeated until it holds or the time limit
    // passes.
    QTRY_VERIFY([&] {
        QMutexLocker locker(&mutex);
        return received.contains("queued");
    }());
    // The thread must have ended before the list, the mutex and the receiver go out of scope;
    // destroying a running QThread would also end the process.
    thread.quit();
    thread.wait();
}

OC_TEST_GUILESS_MAIN(TestApplicationLogger)
#include "tst_ApplicationLogger.moc"
