// A busy session of the real console program against the chat-server
// stand-in over TLS, driven through the program's automation hook as the
// end-to-end test drives it:
// 1. the login's console state carries the open rooms with their
//    transcripts: the time from the stand-in taking the login to the status
//    bar's "My Chats: 50"; then the operator opens the Visitors page and the
//    console asks for the visitors on the site: the time from the click to
//    "Visitors: 1000" with the visitor list's 1 000 rows; goal for both
//    together under 2 s;
// 2. a steady feed of visitor updates (page changes) and visitor messages
//    spread over the open rooms: the longest gap between two turns of the
//    program's GUI event loop (the hook's "eventLoopGaps"); goal under
//    100 ms. The same figure over a quiet stretch before the feed is printed
//    beside it, and the program's processor time and resident memory.
// With --long, step 2 is a busy site's whole shift instead (LongShift):
// 2 000 visitors, 20 chats open at once, about 90 events a second for
// --minutes (5), sampled every 10 s: memory, processor share, threads, open
// files and event-loop gaps, with a verdict line against the goals (after a
// warm-up, memory growth under 2 MiB an hour and no thread or file growth;
// at most 10 % of one core; 99 % of the gaps up to 16 ms, none over 100 ms).
//
// Run under an X server of its own, from the build folder's parent:
//   xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" taskset -c 6,7
//     build/benchmarks/oc_bench_busy_session [--visitors 1000] [--rooms 50]
//     [--messages-per-room 20] [--feed-seconds 25] [--updates-per-second 100]
//     [--messages-per-second 20] [--runs 1]
//     [--long [--minutes 5] [--warm-up-minutes 10]] [--sound-server none|private]
//     [--gap-probe turns|ticks] [--gap-tick-ms 5] [--closed-to-tray]
//     [--wrap "heaptrack -o /tmp/shift"] [--kill-at-end]
// The program is the one built beside the benchmark, or $OC_CONSOLE_PROGRAM.
// --wrap runs it through a command (a heap profiler); the figures are still
// the program's own process's. --kill-at-end ends the program with SIGKILL
// instead of the Exit action, so that a heap profile shows what was live at
// the end (heaptrack_print --print-leaks, or --diff of a short and a long run).
// --gap-probe: the program's event-loop probe, "turns" (its loop's own waits,
// no timer; the default) or "ticks" (a timer of --gap-tick-ms, which the
// program pays for); a program whose hook knows only ticks measures with
// ticks, and the output names the probe that measured.
// --closed-to-tray: the long mode closes the main window to the tray once the
// warm-up is done (a tray host, trayer, runs on the X server) and accepts the
// calls with the hidden tabs' buttons through the hook.

#include "AutomationClient.h"
#include "BenchmarkOutput.h"
#include "ConsoleProcess.h"
#include "LongShift.h"
#include "ProcessFigures.h"
#include "audio/PulseAudioTestServer.h"
#include "SiteVisitors.h"
#include "stand_in/ChatServerStandIn.h"
#include "stand_in/ScriptedChatSession.h"
#include "stand_in/TlsStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace busy_session_benchmark_cpp {

using benchmark_output::print;

const QString kAccount = QStringLiteral("acme");
const QString kOperator = QStringLiteral("john");
const QString kPassword = QStringLiteral("s3cret pass");
constexpr int kStateTimeout = 60000;

struct Settings
{
    int visitors = 1000;
    int rooms = 50;
    int messagesPerRoom = 20;
    int feedSeconds = 25;
    int updatesPerSecond = 100;
    int messagesPerSecond = 20;
    // How often the stand-in pings the stream; the console answers each
    // ping with a command request of its own.
    int pingMillis = 1000;
    // The long mode: minutes of a busy site's shift instead of the feed.
    int minutes = 0;
    QStringList wrapper;
    bool killAtEnd = false;
    LongShift::Load shift;
};

bool inherits(const QJsonObject &node, const QString &className)
{
    return AutomationClient::inherits(node, className);
}

QStringList transcriptOf(int room, int messages)
{
    QStringList texts;
    for (int i = 0; i < messages; ++i) {
        texts.append(i % 2 == 0 ? QStringLiteral("Question %1 about order A-%2: when does it ship to my address?")
                                      .arg(i / 2 + 1)
                                      .arg(room)
                                : QStringLiteral("Answer %1: it leaves our store tomorrow and arrives within three "
                                                 "working days.")
                                      .arg(i / 2 + 1));
    }
    return texts;
}

class BusySession
{
public:
    explicit BusySession(const Settings &settings)
        : m_settings(settings)
        , m_visitors(settings.visitors)
    {
    }

    bool run();

private:
    bool fail(const QString &why);
    QJsonArray tree() { return m_hook.tree(); }
    QJsonObject firstNode(const QJsonArray &tree, const AutomationClient::NodePredicate &predicate)
    {
        const QList<QJsonObject> nodes = AutomationClient::findAll(tree, predicate);
        return nodes.isEmpty() ? QJsonObject() : nodes.first();
    }
    QJsonObject waitForNode(const AutomationClient::NodePredicate &predicate);
    bool startAndLogIn();
    bool measureStateLoad();
    QList<qint64> waitForStatusBar(const QStringList &texts, const QElapsedTimer &clock, qint64 *longestPoll);
    bool measureFeed();
    QJsonObject gaps(bool reset)
    {
        return m_hook.request({{"cmd", "eventLoopGaps"},
                               {"reset", reset},
                               {"probe", m_settings.shift.gapProbe},
                               {"tickMs", m_settings.shift.gapTickMillis}});
    }

    Settings m_settings;
    SiteVisitors m_visitors;
    QTemporaryDir m_dir{QStringLiteral("/tmp/oc-busy-XXXXXX")};
    std::unique_ptr<ChatServerStandIn> m_server;
    std::unique_ptr<ScriptedChatSession> m_session;
    std::unique_ptr<ConsoleProcess> m_console;
    AutomationClient m_hook;
    QElapsedTimer m_sinceLogin;
};

bool BusySession::fail(const QString &why)
{
    print("FAILED: " + why);
    if (m_session)
        print("commands the stand-in received (first 40): " + m_session->commands().mid(0, 40).join(' '));
    if (m_console)
        print("program output (last lines):\n" + m_console->output().right(4000));
    return false;
}

QJsonObject BusySession::waitForNode(const AutomationClient::NodePredicate &predicate)
{
    QJsonObject found;
    // Empty when the time runs out or the program ends.
    (void)QTest::qWaitFor(
        [&] {
            if (!m_console->isRunning())
                return true;
            found = firstNode(tree(), predicate);
            if (found.isEmpty())
                QTest::qWait(50);
            return !found.isEmpty();
        },
        kStateTimeout);
    return found;
}

bool BusySession::startAndLogIn()
{
    if (!m_dir.isValid())
        return fail("no temporary folder");
    m_server = std::make_unique<ChatServerStandIn>();
    if (!m_server->isListening())
        return fail("the stand-in does not listen");
    m_server->setAutoPingIntervalMillis(m_settings.pingMillis);
    m_session = std::make_unique<ScriptedChatSession>(m_server.get());
    m_session->setAccountName(kAccount);
    m_session->setExpectedPassword(kPassword);
    for (int room = 0; room < m_settings.rooms; ++room)
        m_session->addOpenRoomToConsoleState(roomVisitor(room), transcriptOf(room, m_settings.messagesPerRoom));
    for (int index = 0; index < m_visitors.count(); ++index)
        m_session->visitorBrowses(m_visitors.updateArgs(index));
    QObject::connect(m_session.get(), &ScriptedChatSession::commandReceived, [this](const QString &name) {
        if (name == QLatin1String("OPLOGIN"))
            m_sinceLogin.start();
    });

    m_console = std::make_unique<ConsoleProcess>(m_dir.path() + "/home", m_server->baseUrl(),
                                                 sharedTestCertificates().caBundlePath());
    m_console->setWrapper(m_settings.wrapper);
    const QString hookSocket = m_dir.path() + "/hook";
    if (!m_console->start(hookSocket))
        return fail("the program did not start");
    if (!m_hook.connectTo(hookSocket, kStateTimeout, [this] { return m_console->isRunning(); }))
        return fail("no automation hook");
    if (m_console->processId() <= 0)
        return fail("the program's own process is not among the wrapper's");

    // A new profile asks for its login data at once.
    const auto isLoginDialog = [](const QJsonObject &node) {
        return inherits(node, "ToolWidget") && AutomationClient::allText(node).contains("Operator Password:");
    };
    const QJsonObject dialog = waitForNode(isLoginDialog);
    if (dialog.isEmpty())
        return fail("no login dialog");
    const QList<QJsonObject> fields =
        AutomationClient::findAll({dialog}, [](const QJsonObject &node) { return inherits(node, "MTextField"); });
    if (fields.size() != 3)
        return fail("the login dialog has not three fields");
    m_hook.act("type", fields.at(0), {{"text", kAccount}});
    m_hook.act("type", fields.at(1), {{"text", kOperator}});
    m_hook.act("type", fields.at(2), {{"text", kPassword}});
    const auto loginButton = [](const QJsonObject &node) {
        return inherits(node, "QAbstractButton") && node.value("text") == "Login" && node.value("enabled").toBool();
    };
    const QJsonObject login = waitForNode([&](const QJsonObject &node) {
        return isLoginDialog(node) && !AutomationClient::findAll({node}, loginButton).isEmpty();
    });
    if (login.isEmpty())
        return fail("the login button stays disabled");
    m_hook.act("click", AutomationClient::findAll({login}, loginButton).first());
    return true;
}

// Polls the status bar until it shows every one of texts; the time of each
// text's first sighting since clock started, or -1.
QList<qint64> BusySession::waitForStatusBar(const QStringList &texts, const QElapsedTimer &clock,
                                            qint64 *longestPoll)
{
    QList<qint64> seenAt(texts.size(), -1);
    QString statusText;
    (void)QTest::qWaitFor(
        [&] {
            if (!m_console->isRunning())
                return true;
            QElapsedTimer poll;
            poll.start();
            const QJsonObject bar =
                firstNode(tree(), [](const QJsonObject &node) { return inherits(node, "StatusBar"); });
            *longestPoll = std::max(*longestPoll, poll.elapsed());
            statusText = AutomationClient::allText(bar);
            bool all = true;
            for (qsizetype i = 0; i < texts.size(); ++i) {
                if (seenAt.at(i) < 0 && statusText.contains(texts.at(i)))
                    seenAt[i] = clock.elapsed();
                all = all && seenAt.at(i) >= 0;
            }
            if (!all)
                QTest::qWait(20);
            return all;
        },
        kStateTimeout);
    if (seenAt.contains(-1))
        print("   the status bar shows: " + QString(statusText).replace('\n', " | "));
    return seenAt;
}

bool BusySession::measureStateLoad()
{
    // The login's console state: the rooms with their transcripts.
    const QString myChats = QStringLiteral("My Chats: %1").arg(m_settings.rooms);
    qint64 longestPoll = 0;
    (void)QTest::qWaitFor([this] { return m_sinceLogin.isValid() || !m_console->isRunning(); }, kStateTimeout);
    const qint64 chatsShownAt = waitForStatusBar({myChats}, m_sinceLogin, &longestPoll).value(0);
    if (chatsShownAt < 0)
        return fail("the rooms never showed");
    const int transcript = AutomationClient::findAll(tree(), [](const QJsonObject &node) {
                               return node.value("cppClass") == "text_message_pane_impl::TextMessageContentWidget";
                           }).size();

    // The visitors come when a page that shows them is open: the operator
    // opens the Visitors page (the third of the left tool bar's view buttons),
    // and the console asks the server for its visitor list.
    const QJsonObject tabButtons = firstNode(tree(), [](const QJsonObject &node) {
        return node.value("cppClass") == "left_tool_bar_impl::TabButtonsWidget";
    });
    const QList<QJsonObject> buttons = AutomationClient::findAll(
        tabButtons.value("children").toArray(), [](const QJsonObject &node) { return inherits(node, "QAbstractButton"); });
    if (buttons.size() < 3)
        return fail("no Visitors button in the left tool bar");
    QElapsedTimer sinceClick;
    qint64 askedAt = -1;
    const QMetaObject::Connection asked = QObject::connect(
        m_session.get(), &ScriptedChatSession::commandReceived, [&](const QString &name, const QStringList &args) {
            if (name == QLatin1String("VISMON") && args.value(0) == QLatin1String("1") && askedAt < 0)
                askedAt = sinceClick.elapsed();
        });
    sinceClick.start();
    m_hook.act("click", buttons.at(2));
    const QString visitors = QStringLiteral("Visitors: %1").arg(m_settings.visitors);
    const qint64 visitorsShownAt = waitForStatusBar({visitors}, sinceClick, &longestPoll).value(0);
    QObject::disconnect(asked);
    if (visitorsShownAt < 0)
        return fail("the visitors never showed");
    const QJsonObject table = firstNode(tree(), [](const QJsonObject &node) {
        return inherits(node, "QAbstractItemView") && node.value("cppClass").toString().contains("VisitorTableView");
    });
    const int rows = table.isEmpty() ? -1
                                     : m_hook.request({{"cmd", "rows"}, {"id", table.value("id")}})
                                           .value("rows")
                                           .toArray()
                                           .size();
    print(QStringLiteral("1. console state, %1 rooms x %2 messages and %3 visitors (goal 2 000 ms):")
              .arg(m_settings.rooms)
              .arg(m_settings.messagesPerRoom)
              .arg(m_settings.visitors));
    print(QStringLiteral("   \"%1\" shown %2 ms after the stand-in took the login; the open room shows %3 message "
                         "widgets")
              .arg(myChats)
              .arg(chatsShownAt)
              .arg(transcript));
    print(QStringLiteral("   Visitors page clicked: \"%1\" shown %2 ms later (the stand-in had the console's request "
                         "for the visitor list %3 ms after the click); the visitor list has %4 rows")
              .arg(visitors)
              .arg(visitorsShownAt)
              .arg(askedAt)
              .arg(rows));
    print(QStringLiteral("   together: %1 ms (the status bar polled every ~20 ms; one poll took up to %2 ms)")
              .arg(chatsShownAt + visitorsShownAt)
              .arg(longestPoll));
    if (rows != m_settings.visitors)
        return fail(QStringLiteral("the visitor list shows %1 rows").arg(rows));
    return true;
}

bool BusySession::measureFeed()
{
    const qint64 pid = m_console->processId();
    // The program settles (pictures, pending layouts, the map) before the quiet stretch.
    QTest::qWait(3000);
    gaps(true);
    const qint64 quietCpuStart = process_figures::cpuMillis(pid);
    QTest::qWait(3000);
    const QJsonObject quiet = gaps(true);
    const qint64 quietCpu = process_figures::cpuMillis(pid) - quietCpuStart;

    QList<qint64> perSecondLongest;
    qint64 updatesSent = 0;
    qint64 messagesSent = 0;
    qint64 lastFrame = 0;
    qint64 longest = 0;
    qint64 over100 = 0;
    qint64 measured = 0;
    QRandomGenerator random(58);
    QElapsedTimer feedClock;
    const qint64 feedMillis = qint64(m_settings.feedSeconds) * 1000;
    const qint64 cpuStart = process_figures::cpuMillis(pid);
    // What is due by the clock goes out on each 10 ms tick, so the rates hold
    // whatever the timer's jitter.
    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(10);
    QObject::connect(&feeder, &QTimer::timeout, [&] {
        const qint64 elapsed = std::min(feedClock.elapsed(), feedMillis);
        while (updatesSent < elapsed * m_settings.updatesPerSecond / 1000) {
            const int index = random.bounded(m_visitors.count());
            lastFrame = m_server->sendEvent("VisitorUpdateEvent", m_visitors.nextPage(index));
            ++updatesSent;
        }
        while (messagesSent < elapsed * m_settings.messagesPerSecond / 1000) {
            const int room = int(messagesSent % m_settings.rooms);
            lastFrame = m_session->visitorWrites(roomVisitor(room),
                                                 QStringLiteral("Message %1 from the busy site: is item %2 in stock?")
                                                     .arg(messagesSent)
                                                     .arg(random.bounded(1000)));
            ++messagesSent;
        }
    });
    feedClock.start();
    feeder.start();
    gaps(true);
    QElapsedTimer second;
    second.start();
    while (feedClock.elapsed() < feedMillis) {
        QTest::qWait(int(std::max<qint64>(1, 1000 - second.elapsed())));
        second.restart();
        const QJsonObject figures = gaps(true);
        perSecondLongest.append(figures.value("longestGapMs").toInteger());
        longest = std::max(longest, figures.value("longestGapMs").toInteger());
        over100 += figures.value("gapsOver100Ms").toInteger();
        measured += figures.value("measuredMs").toInteger();
    }
    feeder.stop();
    const qint64 feedCpu = process_figures::cpuMillis(pid) - cpuStart;
    // The program kept up: it acknowledged the last frame of the feed.
    QElapsedTimer caughtUp;
    caughtUp.start();
    const bool acked =
        QTest::qWaitFor([&] { return m_server->frameAcks().contains(lastFrame) || !m_console->isRunning(); }, 60000)
        && m_console->isRunning();
    const qint64 lag = caughtUp.elapsed();
    const QJsonObject tail = gaps(true);
    longest = std::max(longest, tail.value("longestGapMs").toInteger());
    over100 += tail.value("gapsOver100Ms").toInteger();

    QStringList timeline;
    for (qint64 each : std::as_const(perSecondLongest))
        timeline.append(QString::number(each));
    print(QStringLiteral("2. steady feed of %1 visitor updates and %2 messages a second for %3 s (goal: no gap over "
                         "100 ms):")
              .arg(m_settings.updatesPerSecond)
              .arg(m_settings.messagesPerSecond)
              .arg(m_settings.feedSeconds));
    print(QStringLiteral("   sent %1 visitor updates and %2 messages").arg(updatesSent).arg(messagesSent));
    print(QStringLiteral("   longest GUI event-loop gap: %1 ms; gaps over 100 ms: %2 (over %3 ms measured)")
              .arg(longest)
              .arg(over100)
              .arg(measured + tail.value("measuredMs").toInteger()));
    print("   longest gap in each second: " + timeline.join(' '));
    print(QStringLiteral("   quiet %1 s before the feed: longest gap %2 ms, program CPU %3 %")
              .arg(quiet.value("measuredMs").toInteger() / 1000.0, 0, 'f', 1)
              .arg(quiet.value("longestGapMs").toInteger())
              .arg(100.0 * quietCpu / std::max<qint64>(1, quiet.value("measuredMs").toInteger()), 0, 'f', 1));
    print(QStringLiteral("   program CPU during the feed: %1 % of one core; resident memory after it: %2 MiB")
              .arg(100.0 * feedCpu / std::max<qint64>(1, feedMillis), 0, 'f', 1)
              .arg(process_figures::statusValue(pid, "VmRSS") / 1024.0, 0, 'f', 1));
    print(QStringLiteral("   last frame acknowledged %1 ms after the feed ended").arg(acked ? lag : -1));
    if (!acked)
        return fail("the program did not acknowledge the feed's last frame");
    return true;
}

bool BusySession::run()
{
    if (!startAndLogIn() || !measureStateLoad())
        return false;
    if (m_settings.minutes > 0) {
        LongShift::Load load = m_settings.shift;
        load.minutes = m_settings.minutes;
        load.openChats = m_settings.rooms;
        LongShift shift(load, m_server.get(), m_session.get(), m_console.get(), m_dir.path() + "/home", &m_hook,
                        &m_visitors);
        if (!shift.run())
            return fail("the long shift failed");
    } else if (!measureFeed()) {
        return false;
    }
    if (m_settings.killAtEnd) {
        m_hook.disconnect();
        m_console->kill();
    } else {
        // Exit ends the program as a person would.
        for (const QJsonValue &action : m_hook.actions()) {
            if (action.toObject().value("text") == "Exit") {
                m_hook.act("trigger", action.toObject());
                break;
            }
        }
        m_hook.disconnect();
    }
    // A wrapper may take a while to write its record after the program ended.
    if (!m_console->waitForEnd(m_settings.wrapper.isEmpty() ? 30000 : 600000))
        print("the program did not end; it is killed");
    return true;
}

} // namespace busy_session_benchmark_cpp

int main(int argc, char *argv[])
{
    using namespace busy_session_benchmark_cpp;
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    Settings settings;
    const QList<std::pair<QString, int *>> numbers{{"visitors", &settings.visitors},
                                                   {"rooms", &settings.rooms},
                                                   {"messages-per-room", &settings.messagesPerRoom},
                                                   {"feed-seconds", &settings.feedSeconds},
                                                   {"updates-per-second", &settings.updatesPerSecond},
                                                   {"messages-per-second", &settings.messagesPerSecond}};
    for (const auto &[name, value] : numbers)
        parser.addOption({name, name, "n", QString::number(*value)});
    parser.addOption({"ping-ms", "How often the stand-in pings the event stream; each ping is answered by a "
                                 "command request of its own.",
                      "ms", QString::number(settings.pingMillis)});
    parser.addOption({"runs", "Runs, each with a fresh program and stand-in.", "n", "1"});
    parser.addOption({"long", "The long mode: a busy site's shift instead of the feed (2 000 visitors, 20 chats)."});
    parser.addOption({"minutes", "The long mode's length.", "n", "5"});
    parser.addOption({"warm-up-minutes", "The long mode's warm-up before the verdict's figures (10, or half a "
                                         "shorter run).",
                      "n", "-1"});
    parser.addOption({"sound-server", "The long mode's sound server: none (nothing listens where the program "
                                      "looks) or private (a PulseAudio daemon of its own with a null sink).",
                      "kind", "none"});
    parser.addOption({"gap-tick-ms", "How often the program's event-loop probe ticks (each tick is a turn of its "
                                     "loop, which the processor figure includes).",
                      "ms", "5"});
    parser.addOption({"gap-probe", "The program's event-loop probe: turns (its loop's waits, no timer) or ticks "
                                   "(a timer of --gap-tick-ms).",
                      "kind", "turns"});
    parser.addOption({"closed-to-tray", "The long mode closes the main window to the tray after the warm-up (a tray "
                                        "host runs on the X server) and accepts calls with the hidden tabs' buttons."});
    parser.addOption({"wrap", "Runs the program through this command, e.g. \"heaptrack -o /tmp/shift\".", "command"});
    parser.addOption({"kill-at-end", "Ends the program with SIGKILL instead of the Exit action (for a heap profile "
                                     "of what was live at the end)."});
    parser.process(app);
    settings.wrapper = QProcess::splitCommand(parser.value("wrap"));
    settings.killAtEnd = parser.isSet("kill-at-end");
    // The program finds the sound server through PULSE_SERVER.
    QTemporaryDir soundDir(QStringLiteral("/tmp/oc-busy-sound-XXXXXX"));
    std::unique_ptr<PulseAudioTestServer> soundServer;
    if (parser.value("sound-server") == "private") {
        soundServer = std::make_unique<PulseAudioTestServer>();
        if (!soundServer->start()) {
            print("No private sound server: " + soundServer->why());
            return 2;
        }
        print("sound server: a private PulseAudio daemon with a null sink");
    } else {
        qputenv("PULSE_SERVER", "unix:" + soundDir.filePath("nothing-listens-here").toLocal8Bit());
        print("sound server: none");
    }
    if (parser.isSet("long")) {
        settings.visitors = 2000;
        settings.rooms = 20;
        settings.minutes = std::max(1, parser.value("minutes").toInt());
        settings.shift.warmUpMinutes = parser.value("warm-up-minutes").toInt();
    }
    settings.shift.gapTickMillis = std::clamp(parser.value("gap-tick-ms").toInt(), 1, 1000);
    settings.shift.gapProbe = parser.value("gap-probe") == "ticks" ? QStringLiteral("ticks") : QStringLiteral("turns");
    settings.shift.closedToTray = parser.isSet("closed-to-tray");
    // Within the stream's 75 s without a ping.
    settings.pingMillis = std::clamp(parser.value("ping-ms").toInt(), 100, 60000);
    for (const auto &[name, value] : numbers) {
        if (parser.isSet(name))
            *value = std::max(1, parser.value(name).toInt());
    }

    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        print("No X server: run the benchmark through xvfb-run (see the top of its source).");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("OC_CONSOLE_PROGRAM"))
        qputenv("OC_CONSOLE_PROGRAM",
                QDir(QCoreApplication::applicationDirPath()).filePath(OC_BUSY_SESSION_PROGRAM).toLocal8Bit());
    if (!QFileInfo(ConsoleProcess::programPath()).isExecutable()) {
        print("The console program is not built: " + ConsoleProcess::programPath());
        return 2;
    }
    if (!sharedTestCertificates().isValid()) {
        print("No test certificates: " + sharedTestCertificates().errorText());
        return 2;
    }
    print("program: " + QFileInfo(ConsoleProcess::programPath()).canonicalFilePath());
    // The tray host owns the X server's tray before the program starts.
    QProcess trayHost;
    if (settings.shift.closedToTray) {
        trayHost.start(QStringLiteral("trayer"), {"--edge", "bottom", "--align", "right"});
        if (!trayHost.waitForStarted(5000)) {
            print("No tray host: install trayer (scripts/setup.sh).");
            return 2;
        }
        QTest::qWait(2000);
        print("tray host: trayer");
    }
    print("load average: " + benchmark_output::loadAverage());
    const int runs = std::max(1, parser.value("runs").toInt());
    for (int run = 1; run <= runs; ++run) {
        if (runs > 1)
            print(QStringLiteral("run %1 of %2").arg(run).arg(runs));
        BusySession session(settings);
        if (!session.run())
            return 1;
    }
    print("load average: " + benchmark_output::loadAverage());
    if (trayHost.state() != QProcess::NotRunning) {
        trayHost.terminate();
        trayHost.waitForFinished(3000);
    }
    return 0;
}
