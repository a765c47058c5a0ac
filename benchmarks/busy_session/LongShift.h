#pragma once

#include "ProcessFigures.h"
#include "stand_in/ScriptedChatSession.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <functional>
#include <map>

class AutomationClient;
class ChatServerStandIn;
class ConsoleProcess;
class SiteVisitors;

// A whole shift at a busy site, after the login: visitors come and go and
// open pages, calls come and are accepted with the room tab's button, the
// visitors chat for a while, typing before many of their messages, then
// leave, and two seconds later the room ends; a colleague's presence
// changes every two seconds. Every ten seconds the program's memory,
// processor share, threads, open files and event-loop gaps are sampled and
// printed as a row; at the end a verdict line, a histogram of the gaps and
// the program's commonest log lines.
class LongShift
{
public:
    struct Load
    {
        int minutes = 5;
        int warmUpMinutes = -1; // -1: 10, or half the run when that is shorter
        int openChats = 20; // the rooms of the login's console state are the first ones
        int pageViewsPerSecond = 46;
        int arrivalsPerSecond = 2;
        int departuresPerSecond = 2;
        int messagesPerSecond = 20;
        int chatMinSeconds = 40;
        int chatMaxSeconds = 80;
        int presenceEverySeconds = 2;
        // The program's event-loop probe: "turns" watches the loop's own
        // waits and costs next to nothing; "ticks" is a timer of
        // gapTickMillis, each tick a turn of the loop that the program pays
        // for (a program whose hook knows only ticks measures with ticks).
        QString gapProbe = QStringLiteral("turns");
        int gapTickMillis = 5;
        // Once the warm-up is done the main window is closed, as an operator
        // closes it to the tray, and calls are accepted with the hidden
        // tabs' buttons through the hook.
        bool closedToTray = false;
    };

    // homeDir: the program's home folder, where its log files are.
    LongShift(const Load &load, ChatServerStandIn *server, ScriptedChatSession *session, ConsoleProcess *console,
              const QString &homeDir, AutomationClient *hook, SiteVisitors *visitors);

    // False when the program ended or did not acknowledge the last event.
    bool run();

private:
    enum class ChatState
    {
        Calling,
        Talking,
        VisitorGone
    };
    struct Chat
    {
        ScriptedChatSession::Visitor visitor;
        int siteIndex = -1; // among the site's visitors; -1 for the rooms of the console state
        ChatState state = ChatState::Calling;
    };
    struct Sample
    {
        qint64 atMillis = 0;
        double residentMiB = 0;
        double anonymousMiB = 0;
        double cpuPercent = 0;
        int threads = 0;
        int openFiles = 0;
        qint64 longestGapMs = 0;
        qint64 gapsOver16 = 0;
        qint64 gapsOver100 = 0;
        qint64 events = 0;
        int rooms = 0;
        int windows = 0; // the program's top-level widgets, hidden ones included
        int logLines = 0;
    };

    // What the threads and the requests came to at one moment of the shift.
    struct Tally
    {
        qint64 atMillis = -1; // -1: not taken
        QHash<qint64, process_figures::ThreadTime> threads; // by thread id
        QList<std::pair<QString, qsizetype>> requests; // by kind, in a fixed order
    };

    void feed();
    void at(qint64 millis, const std::function<void()> &action) { m_agenda.emplace(millis, action); }
    void send(qint64 frameId);
    void startChat(Chat chat);
    void endChat(qint64 roomId);
    void visitorWrites(qint64 roomId);
    void acceptWaitingCalls();
    // The probe sees a stall of just over a frame and one of just over
    // 100 ms, put into the program's loop through the hook.
    void checkProbe();
    bool closeToTray();
    Sample sample(qint64 sinceStart);
    void printRow(const Sample &row) const;
    void printVerdict(const QList<Sample> &samples, const QStringList &filesAfterWarmUp);
    Tally tally() const;
    // Each thread's share of one core and each kind of request's rate
    // between the two tallies.
    static void printTallies(const Tally &from, const Tally &to);
    QJsonObject gaps();
    int readNewLogLines();

    Load m_load;
    ChatServerStandIn *m_server;
    ScriptedChatSession *m_session;
    ConsoleProcess *m_console;
    QString m_homeDir;
    AutomationClient *m_hook;
    SiteVisitors *m_visitors;
    qint64 m_pid = 0;
    QRandomGenerator m_random{69};
    QElapsedTimer m_clock;
    std::multimap<qint64, std::function<void()>> m_agenda;
    QHash<qint64, Chat> m_chats; // by room id
    QList<int> m_onSite; // indexes of the site's visitors that browse
    int m_nextRoom = 0;
    qint64 m_pageViews = 0, m_arrivals = 0, m_departures = 0, m_messages = 0, m_presenceChanges = 0;
    qint64 m_events = 0;
    qint64 m_lastFrame = 0;
    qint64 m_lastFindAt = -100000;
    qint64 m_findRequests = 0, m_findMillis = 0, m_longestFind = 0, m_accepts = 0, m_chatsEnded = 0;
    QList<qint64> m_histogram;
    QList<qint64> m_histogramBounds;
    qint64 m_cpuMillisAtLastSample = 0;
    qint64 m_lastSampleAt = 0;
    qsizetype m_outputSeen = 0;
    QHash<QString, qint64> m_logBytesSeen; // by log file
    QHash<QString, int> m_logLineCounts; // by line with its numbers left out
    QString m_probeInUse; // as the program's hook names it
    bool m_windowClosed = false;
};
