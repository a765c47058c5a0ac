#include "ConsoleRun.h"

#include "stand_in/TlsStandIn.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace console_run_cpp {

const QString kAccount = QStringLiteral("acme");
const QString kOperator = QStringLiteral("john");
const QString kPassword = QStringLiteral("s3cret pass");

bool isLoginDialog(const QJsonObject &node)
{
    return AutomationClient::inherits(node, "ToolWidget")
        && AutomationClient::allText(node).contains("Operator Password:");
}

bool isButton(const QJsonObject &node, const QString &text)
{
    return AutomationClient::inherits(node, "QAbstractButton") && node.value("text") == text;
}

// What closes a box or dialog that stays open while the program ends.
bool isWindowToClose(const QJsonObject &node)
{
    // The last title is matched whatever the window's class, while the other windows are
    // recognised by class.
    return node.contains("title")
        && (AutomationClient::inherits(node, "QDialog") || AutomationClient::inherits(node, "MMessageBox")
            || node.value("title") == "Operator Console Already Running");
}

// The build folder the test program runs from: the first folder above it
// that holds a CMake cache.
QString buildDir()
{
    // Looks in the test program's own folder first, then climbs; cdUp fails at the root, and the
    // empty result makes keepForStudy give up.
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("CMakeCache.txt"))))
            return dir.absolutePath();
    } while (dir.cdUp());
    return QString();
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    // An empty text writes 0 bytes and still counts as success. The flush brings out an error that
    // buffering would otherwise hide until the file closes.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush();
}

// The program starts with its log file on, every severity, up to 16 MiB a
// file: what a failing run leaves for study then holds the program's own
// account of it. (The stored logger settings: format 1, no console, a log
// file, Debug, 16 MiB, 10 files, no filter.)
bool writeLoggingSettings(const QString &home)
{
    // Must be written before the program starts, since it reads its settings from this home. In
    // the key, the doubled backslash is one in the file, where QSettings uses it to separate a
    // group from its key.
    const QString folder = home + QStringLiteral("/.config/Quorvane");
    return QDir().mkpath(folder)
        && writeFile(folder + QStringLiteral("/QuorvaneConsole.conf"),
                     QStringLiteral("[common_configs]\n"
                                    "diagnostics\\m_applicationLoggerConfig=0100010400000001000000000a0000000000000000\n"));
}

} // namespace console_run_cpp

ConsoleRun::ConsoleRun(const QString &dir)
    : m_dir(dir)
    , m_server(std::make_unique<ChatServerStandIn>())
    , m_session(std::make_unique<ScriptedChatSession>(m_server.get()))
{
    using namespace console_run_cpp;
    m_server->setAutoPingIntervalMillis(1000);
    // Kept while the listener is open, because bringChatServerBack needs the same number after it
    // has closed.
    m_serverPort = m_server->port();
    m_session->setAccountName(kAccount);
    m_session->setExpectedPassword(kPassword);
    m_console = std::make_unique<ConsoleProcess>(home(), m_server->baseUrl(), sharedTestCertificates().caBundlePath());
    if (!writeLoggingSettings(home()))
        qWarning("the program's log file could not be switched on");
}

ConsoleRun::~ConsoleRun()
{
    m_hook.disconnect();
    m_console.reset();
}

bool ConsoleRun::start()
{
    // The hook listens only on a path that is free.
    const QString socket = m_dir + "/hook" + QString::number(++m_starts);
    m_hook.disconnect();
    // The hook is tried only once the process has started. The socket name counts up, hook1 then
    // hook2, so a restart never meets the path of an earlier start.
    return m_console->start(socket)
        && m_hook.connectTo(socket, kStateTimeout, [this] { return m_console->isRunning(); });
}

QJsonObject ConsoleRun::waitForNode(const AutomationClient::NodePredicate &predicate, int timeoutMillis)
{
    QJsonObject found;
    (void)QTest::qWaitFor(
        [&] {
            // Ends the wait early when the program is gone; found is still empty then, so callers
            // see the same result as after a timeout.
            if (!m_console->isRunning())
                return true;
            found = AutomationClient::findAll(m_hook.tree(), predicate).value(0);
            if (found.isEmpty())
                QTest::qWait(100);
            return !found.isEmpty();
        },
        timeoutMillis);
    return found;
}

QJsonObject ConsoleRun::action(const QString &text, bool enabledOnly)
{
    // Takes one look without waiting. With enabledOnly, a disabled action of the same text is
    // passed over and the search goes on.
    for (const QJsonValue &value : m_hook.actions()) {
        const QJsonObject action = value.toObject();
        if (action.value("text") == text && (!enabledOnly || action.value("enabled").toBool()))
            return action;
    }
    return QJsonObject();
}

bool ConsoleRun::logIn()
{
    using namespace console_run_cpp;
    const QJsonObject dialog = waitForNode(isLoginDialog);
    const QList<QJsonObject> fields = AutomationClient::findAll(
        {dialog}, [](const QJsonObject &node) { return AutomationClient::inherits(node, "MTextField"); });
    // Guards the fixed positions used below: account, operator and password, in the order the tree
    // lists them.
    if (fields.size() != 3)
        return false;
    m_hook.act("type", fields.at(0), {{"text", kAccount}});
    m_hook.act("type", fields.at(1), {{"text", kOperator}});
    m_hook.act("type", fields.at(2), {{"text", kPassword}});
    // The nodes are snapshots, so the dialog found earlier still shows the state before typing.
    // Fetching it again waits until Login is enabled.
    const QJsonObject filled = waitForNode([](const QJsonObject &node) {
        return isLoginDialog(node)
            && !AutomationClient::findAll({node}, [](const QJsonObject &child) {
                    return isButton(child, "Login") && child.value("enabled").toBool();
                }).isEmpty();
    });
    const QJsonObject login = AutomationClient::findAll({filled}, [](const QJsonObject &node) {
                                  return isButton(node, "Login");
                              }).value(0);
    if (login.isEmpty() || !m_hook.act("click", login))
        return false;
    // The title that marks a finished login, here "john - acme - Online".
    const QString online = kOperator + " - " + kAccount + " - Online";
    return !waitForNode([&](const QJsonObject &node) {
                return AutomationClient::inherits(node, "MainWindow") && node.value("title") == online;
            }).isEmpty();
}

bool ConsoleRun::acceptCall(const ScriptedChatSession::Visitor &visitor)
{
    using namespace console_run_cpp;
    m_session->visitorCalls(visitor);
    const QJsonObject accept = waitForNode([&](const QJsonObject &node) {
        return isButton(node, "Accept Call") && node.value("enabled").toBool();
    });
    if (accept.isEmpty() || !m_hook.act("click", accept))
        return false;
    // The closing character class keeps room numbers apart: for room 12 it accepts
    // "ACCEPTVISCALL(12," but not "ACCEPTVISCALL(123,".
    const QRegularExpression accepted("^ACCEPTVISCALL\\(" + QString::number(visitor.roomId) + "[,)]");
    return QTest::qWaitFor([&] { return !m_session->commands().filter(accepted).isEmpty(); }, kStateTimeout);
}

bool ConsoleRun::exitByAction()
{
    using namespace console_run_cpp;
    const QJsonObject exit = action("Exit");
    if (exit.isEmpty() || !m_hook.act("trigger", exit))
        return false;
    // The windows go first, inside whatever nested loops run (their
    // deletion waits for the logout); then the boxes and dialogs that those
    // loops left open are closed as they show.
    (void)QTest::qWaitFor(
        [&] {
            // Without a hook connection there is nothing left to ask, so the second wait takes
            // over. This wait's result is dropped for the same reason: the outcome is decided
            // below, and the two waits together may take about 120 seconds.
            if (!m_console->isRunning() || !m_hook.isConnected())
                return true;
            const QJsonArray windows = m_hook.request({{"cmd", "windows"}}).value("windows").toArray();
            if (AutomationClient::findAll(windows, [](const QJsonObject &node) {
                    return AutomationClient::inherits(node, "MainWindow");
                }).isEmpty())
                return true;
            QTest::qWait(100);
            return false;
        },
        kStateTimeout);
    return QTest::qWaitFor(
        [&] {
            if (!m_console->isRunning())
                return true;
            if (m_hook.isConnected()) {
                // A fresh tree is read in each round, so a box that appears only after another has
                // closed is caught too.
                for (const QJsonObject &window : AutomationClient::findAll(m_hook.tree(), isWindowToClose))
                    m_hook.act("close", window);
            }
            QTest::qWait(200);
            return !m_console->isRunning();
        },
        kStateTimeout);
}

bool ConsoleRun::endedCleanly()
{
    // The running check comes first because exit status and code only mean something after the
    // end. An exit code of 0 is not enough if a fault was reported.
    return !m_console->isRunning() && m_console->exitStatus() == QProcess::NormalExit && m_console->exitCode() == 0
        && faultReport().isEmpty();
}

QString ConsoleRun::faultReport()
{
    // Output and home are kept across starts, so a fault from an earlier start of this run is
    // still reported after a later one.
    const QString output = m_console->output();
    static const QRegularExpression fault(
        "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|Received signal \\d+|WARNING: ThreadSanitizer|"
        "double free or corruption|free\\(\\): invalid|malloc\\(\\): |corrupted size vs");
    QString report;
    const QRegularExpressionMatch match = fault.match(output);
    // Only the first match is used, with up to 6000 characters from there on, so that the report's
    // details follow its headline.
    if (match.hasMatch())
        report = output.mid(match.capturedStart(), 6000);
    // The program writes its crash reports into its data folder's
    // crash_reports; a report the operator saved elsewhere from the error
    // report dialog bears the same kind of name but tells of no crash.
    QDirIterator files(home(), {"crash-*.log"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).dir().dirName() == "crash_reports")
            report += "\ncrash report: " + path;
    }
    return report;
}

QString ConsoleRun::state()
{
    QString text = QStringLiteral("exit status %1, code %2\n")
                       .arg(m_console->isRunning() ? QStringLiteral("(running)")
                                                   : QString::number(int(m_console->exitStatus())))
                       .arg(m_console->exitCode());
    if (m_hook.isConnected()) {
        for (const QJsonValue &value : m_hook.request({{"cmd", "windows"}}).value("windows").toArray()) {
            const QJsonObject window = value.toObject();
            text += QStringLiteral("window %1 \"%2\"%3\n")
                        .arg(window.value("class").toString(), window.value("title").toString(),
                             window.value("visible").toBool() ? QString() : QStringLiteral(" (hidden)"));
        }
    }
    // Shows at most the last 30 entries: with 100 it skips 70, and with 12 the negative difference
    // is raised to 0 and all are shown.
    if (m_hook.isConnected())
        text += "hook log: " + m_hook.log().mid(qMax<qsizetype>(0, m_hook.log().size() - 30)).join(" | ") + '\n';
    return text + "program output (last lines):\n" + m_console->output().right(6000);
}

void ConsoleRun::takeChatServerAway()
{
    m_serverAway = true;
    m_server->setAutoPingIntervalMillis(0);
    // The listener closes before the connections drop, so a program that reconnects at once finds
    // nobody listening.
    m_server->server()->close();
    m_server->dropStreams();
    m_server->server()->dropAllConnections();
}

bool ConsoleRun::bringChatServerBack()
{
    // The program's endpoints were fixed in its environment at construction, so only the old port
    // will do. On failure the pings stay off and the server still counts as away, so the call can
    // be repeated.
    if (!m_server->server()->listenOnLoopback(m_serverPort))
        return false;
    m_server->setAutoPingIntervalMillis(1000);
    m_serverAway = false;
    return true;
}

QString ConsoleRun::keepForStudy(const QString &name, const QMap<QString, QString> &files)
{
    using namespace console_run_cpp;
    const QString build = buildDir();
    if (build.isEmpty())
        return QString();
    // The time has a resolution of one second; two calls with the same name within it share a
    // folder, and QFile::copy does not overwrite files already there.
    const QString folder = build + "/random-runs/" + name + "-" + QDateTime::currentDateTimeUtc().toString("yyyyMMdd-hhmmss");
    if (!QDir().mkpath(folder))
        return QString();
    const QDir homeDir(home());
    // Hidden entries are included because the settings and data live under dot folders such as
    // .config.
    QDirIterator homeFiles(home(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (homeFiles.hasNext()) {
        const QString path = homeFiles.next();
        // Keeps the layout below the home. The parent folder is made first because QFile::copy
        // does not create it; a file that cannot be copied does not fail the whole.
        const QString target = folder + "/home/" + homeDir.relativeFilePath(path);
        (void)QDir().mkpath(QFileInfo(target).absolutePath());
        (void)QFile::copy(path, target);
    }
    bool written = writeFile(folder + "/program-output.txt", m_console->output());
    if (m_hook.isConnected())
        written = writeFile(folder + "/hook-log.txt", m_hook.log().join('\n') + '\n') && written;
    // Each write stands before the && so that one failure does not stop the remaining files. Keys
    // are plain file names, as writeFile creates no folders.
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        written = writeFile(folder + '/' + file.key(), file.value()) && written;
    // An empty result can also mean that a text file failed to write; the folder and what was
    // copied then remain.
    return written ? folder : QString();
}
