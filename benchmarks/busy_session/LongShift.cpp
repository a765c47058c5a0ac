/*
 * Plays a busy site's visitors to the console program for a set number of minutes and judges the
 * program's memory, processor use and event loop from regular samples. A 10 ms timer started in
 * run() calls feed(), which sends what the clock says is due and then runs the agenda of delayed
 * actions, while the loop in run() accepts calls through the hook and takes the samples. Both work
 * on the same chats, visitor list and agenda without locks, because the timer fires on run()'s own
 * thread, when a wait there processes events. A chat goes from Calling to Talking to VisitorGone,
 * and the end of its room starts the next call, which keeps the number of chats steady. The clock,
 * the probe check and the clearing of the sums must come in run()'s order before the feed starts,
 * or the check's own stalls would count as the program's gaps.
 */
#include "LongShift.h"

#include "AutomationClient.h"
#include "BenchmarkOutput.h"
#include "ConsoleProcess.h"
#include "ProcessFigures.h"
#include "SiteVisitors.h"
#include "stand_in/ChatServerStandIn.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace long_shift_cpp {

using benchmark_output::print;

// The verdict relies on this period too: a minute is 60000 / 10000 = 6 rows there, and a row's
// processor share covers the period before its time.
constexpr qint64 kSampleMillis = 10000;
// The calls waiting to be accepted are looked for at most this often: the
// hook's search costs the program time too.
constexpr qint64 kFindEveryMillis = 1000;
// Before a typed message the visitor is seen typing this long.
constexpr qint64 kTypingMillis = 800;
// A visitor's chat ends; the room ends this much later.
constexpr qint64 kRoomLeftAfterMillis = 2000;

// The least-squares slope of values over times, per hour.
double slopePerHour(const QList<double> &millis, const QList<double> &values)
{
    // Covariance over variance gives the change per millisecond, and 3600000 turns it into one per
    // hour. Values 100 and 101 taken 600000 ms apart give a covariance of 300000 and a variance of
    // 1.8e11, so a slope of 6 per hour. Fewer than two points have no slope and count as 0.
    const qsizetype count = millis.size();
    if (count < 2)
        return 0;
    double meanX = 0, meanY = 0;
    for (qsizetype i = 0; i < count; ++i) {
        meanX += millis.at(i) / count;
        meanY += values.at(i) / count;
    }
    double covariance = 0, variance = 0;
    for (qsizetype i = 0; i < count; ++i) {
        covariance += (millis.at(i) - meanX) * (values.at(i) - meanY);
        variance += (millis.at(i) - meanX) * (millis.at(i) - meanX);
    }
    // The variance is 0 when all times are equal; the check avoids dividing by it.
    return variance > 0 ? covariance / variance * 3600000.0 : 0;
}

} // namespace long_shift_cpp

// The process id is read once, here, so the console must already be running, and the figures stay
// tied to that process for the whole shift.
LongShift::LongShift(const Load &load, ChatServerStandIn *server, ScriptedChatSession *session,
                     ConsoleProcess *console, const QString &homeDir, AutomationClient *hook, SiteVisitors *visitors)
    : m_load(load)
    , m_server(server)
    , m_session(session)
    , m_console(console)
    , m_homeDir(homeDir)
    , m_hook(hook)
    , m_visitors(visitors)
    , m_pid(console->processId())
{
    // A negative warm-up asks for the default: 10 minutes, or half of a shorter run in whole
    // minutes. A run of 5 minutes gets 2, a run of 1 minute gets 0, and one of 20 or more gets 10.
    if (m_load.warmUpMinutes < 0)
        m_load.warmUpMinutes = std::min(10, m_load.minutes / 2);
    for (int index = 0; index < m_visitors->count(); ++index)
        m_onSite.append(index);
    // The rooms of the login's console state are accepted chats already.
    for (int room = 0; room < m_load.openChats; ++room) {
        // These chats get no site index here, as only startChat() assigns one. endChat() therefore
        // looks at the index before it takes a visitor off the site.
        Chat chat;
        chat.visitor = roomVisitor(room);
        chat.state = ChatState::Talking;
        m_chats.insert(chat.visitor.roomId, chat);
    }
    // New rooms are counted on from the login's rooms: with 20 open chats the first new call is
    // room id 2020 and nickname "Guest 21".
    m_nextRoom = m_load.openChats;
}

void LongShift::send(qint64 frameId)
{
    // Keeps the highest frame id sent so far. run() waits for the program to acknowledge this
    // frame, and the events column is its distance from the shift's first frame, so it must not
    // move backwards.
    m_lastFrame = std::max(m_lastFrame, frameId);
}

void LongShift::startChat(Chat chat)
{
    // The visitor arrives on the site before calling, so the update goes out ahead of the call.
    // The chat is stored as Calling before visitorCalls(), because the callAccepted handler in
    // run() ignores a room it can't find in that state.
    chat.siteIndex = m_visitors->arrive();
    m_onSite.append(chat.siteIndex);
    send(m_server->sendEvent("VisitorUpdateEvent", m_visitors->updateArgs(chat.siteIndex)));
    const int room = m_nextRoom++;
    chat.visitor.roomId = 2000 + room;
    chat.visitor.visitorId = SiteVisitors::visitorId(chat.siteIndex);
    chat.visitor.sessionId = SiteVisitors::sessionId(chat.siteIndex);
    chat.visitor.nickName = QStringLiteral("Guest %1").arg(room + 1);
    chat.state = ChatState::Calling;
    m_chats.insert(chat.visitor.roomId, chat);
    m_session->visitorCalls(chat.visitor);
}

// The visitor ends the chat and leaves the site; two seconds later the room
// ends and the next call comes.
void LongShift::endChat(qint64 roomId)
{
    using namespace long_shift_cpp;
    // Only a talking chat can end, so a second end for the same room does nothing. The state
    // changes at once, which stops further messages, while the entry stays in m_chats until the
    // room itself ends.
    auto chat = m_chats.find(roomId);
    if (chat == m_chats.end() || chat->state != ChatState::Talking)
        return;
    chat->state = ChatState::VisitorGone;
    ++m_chatsEnded;
    send(m_server->sendEvent("NumberOfTalkersChangedEvent",
                             {QString::number(roomId), "1", ScriptedChatSession::kMySessionId, "Oper", "0"}));
    if (chat->siteIndex >= 0) {
        m_onSite.removeOne(chat->siteIndex);
        send(m_server->sendEvent("VisitorUpdateEvent", m_visitors->updateArgs(chat->siteIndex, false)));
    }
    // The delayed action keeps the room id and not the iterator, since m_chats can change in the
    // two seconds between. Removing one chat and starting another in the same action holds the
    // number of chats constant.
    at(m_clock.elapsed() + kRoomLeftAfterMillis, [this, roomId] {
        m_chats.remove(roomId);
        send(m_server->sendEvent("RoomLeftEvent", {QString::number(roomId)}));
        startChat(Chat());
    });
}

void LongShift::visitorWrites(qint64 roomId)
{
    // The state is looked up anew because a typed message gets here 800 ms after it was planned,
    // and the visitor may have ended the chat by then.
    const Chat chat = m_chats.value(roomId);
    if (chat.state != ChatState::Talking)
        return;
    send(m_session->visitorWrites(chat.visitor, QStringLiteral("Message %1 from the busy site: is item %2 in stock?").arg(m_messages).arg(m_random.bounded(1000))));
}

// Whatever is due by the clock goes out, so that the rates hold whatever
// the timer's jitter.
void LongShift::feed()
{
    using namespace long_shift_cpp;
    // The time is read once, so that all rates in this turn are measured against the same moment.
    // Events due since the last turn go out together, also after a long delay.
    const qint64 now = m_clock.elapsed();
    // Compares the count so far with the whole events due since the clock started. At 50 a second
    // nothing is due after 10 ms (500 / 1000 = 0), one event after 20 ms and 25 after 500 ms.
    // Counting from the start keeps rounding from adding up.
    const auto due = [now](qint64 done, int perSecond) { return done < now * perSecond / 1000; };
    while (due(m_pageViews, m_load.pageViewsPerSecond)) {
        // Counted before the check for an empty site; otherwise the loop would not end while
        // nobody is there.
        ++m_pageViews;
        if (!m_onSite.isEmpty())
            send(m_server->sendEvent("VisitorUpdateEvent",
                                     m_visitors->nextPage(m_onSite.at(m_random.bounded(int(m_onSite.size()))))));
    }
    while (due(m_arrivals, m_load.arrivalsPerSecond)) {
        ++m_arrivals;
        const int index = m_visitors->arrive();
        m_onSite.append(index);
        send(m_server->sendEvent("VisitorUpdateEvent", m_visitors->updateArgs(index)));
    }
    while (due(m_departures, m_load.departuresPerSecond)) {
        // Counted before both checks below, so a pick that finds an empty site or a chatting
        // visitor uses up its turn instead of being tried again. The departures printed at the end
        // include these picks.
        ++m_departures;
        if (m_onSite.isEmpty())
            continue;
        // Visitors in a chat leave with its end.
        const qsizetype at = m_random.bounded(int(m_onSite.size()));
        const int index = m_onSite.at(at);
        bool chatting = false;
        // A visitor whose chat is still in m_chats is not taken off the site here, or endChat()
        // would later announce the same departure again.
        for (const Chat &chat : std::as_const(m_chats))
            chatting = chatting || chat.siteIndex == index;
        if (chatting)
            continue;
        m_onSite.remove(at);
        send(m_server->sendEvent("VisitorUpdateEvent", m_visitors->updateArgs(index, false)));
    }
    // Collected once per turn. The list holds for the loop below because the agenda, whose actions
    // end chats, runs only after it.
    QList<qint64> talking;
    for (const Chat &chat : std::as_const(m_chats)) {
        if (chat.state == ChatState::Talking)
            talking.append(chat.visitor.roomId);
    }
    while (due(m_messages, m_load.messagesPerSecond)) {
        ++m_messages;
        if (talking.isEmpty())
            continue;
        const qint64 roomId = talking.at(m_random.bounded(int(talking.size())));
        // Half of the messages come after the visitor was seen typing.
        if (m_random.bounded(2) == 0) {
            visitorWrites(roomId);
            continue;
        }
        // The typing shows now, and the message and the cleared typing status follow 800 ms later.
        // A chat that ends meanwhile gets no message, but its room still exists when the status is
        // cleared, as a room outlives its chat by 2000 ms. Keep kTypingMillis below
        // kRoomLeftAfterMillis for that.
        m_session->visitorTypes(m_chats.value(roomId).visitor);
        at(now + kTypingMillis, [this, roomId] {
            visitorWrites(roomId);
            send(m_server->sendEvent("TypingStatusChangedEvent", {QString::number(roomId), QString()}));
        });
    }
    // The number of changes due since the start: with one every 30 s, 95 s give 3. The odd changes
    // send 3 and the even ones 1, so the presence differs each time. The setting is a divisor and
    // must not be 0.
    const qint64 presenceChanges = now / (qint64(m_load.presenceEverySeconds) * 1000);
    while (m_presenceChanges < presenceChanges) {
        ++m_presenceChanges;
        m_session->secondOperatorChangesPresence(m_presenceChanges % 2 == 0 ? 1 : 3);
    }
    // Entries are taken in order of time. The action is copied out and its entry erased before it
    // runs, since an action may book new ones, as endChat() does for the room's end. Those lie
    // after now and wait for a later turn.
    while (!m_agenda.empty() && m_agenda.begin()->first <= now) {
        const std::function<void()> action = m_agenda.begin()->second;
        m_agenda.erase(m_agenda.begin());
        action();
    }
}

// The operator accepts the waiting calls with their room tabs' buttons.
void LongShift::acceptWaitingCalls()
{
    using namespace long_shift_cpp;
    const qint64 now = m_clock.elapsed();
    // The limit counts from the last search really made. When no call is waiting the time is not
    // updated, so the first call after a quiet stretch is looked for at once.
    if (now - m_lastFindAt < kFindEveryMillis)
        return;
    bool calling = false;
    for (const Chat &chat : std::as_const(m_chats))
        calling = calling || chat.state == ChatState::Calling;
    if (!calling)
        return;
    m_lastFindAt = now;
    QElapsedTimer took;
    took.start();
    // A window closed to the tray shows no tabs to click: the hook finds the
    // tabs' buttons there and clicks them by their own click(), as a shortcut
    // would (the call's corner notification would bring the window back).
    const QJsonArray buttons = m_hook
                                   ->request({{"cmd", "find"},
                                              {"class", "QAbstractButton"},
                                              {"text", "Accept Call"},
                                              {"hidden", m_windowClosed}})
                                   .value("widgets")
                                   .toArray();
    // Measured around the whole request, so it includes the way to the hook and back as well as
    // the search.
    const qint64 findMillis = took.elapsed();
    ++m_findRequests;
    m_findMillis += findMillis;
    m_longestFind = std::max(m_longestFind, findMillis);
    for (const QJsonValue &button : buttons) {
        if (button.toObject().value("enabled").toBool()
            && m_hook->act(m_windowClosed ? QStringLiteral("trigger") : QStringLiteral("click"), button.toObject()))
            ++m_accepts;
    }
}

// The lines the program wrote and its log files gained since the last
// look; each is also counted with its numbers left out.
int LongShift::readNewLogLines()
{
    const QString output = m_console->output();
    QByteArray added = output.mid(m_outputSeen).toUtf8();
    m_outputSeen = output.size();
    QDirIterator files(m_homeDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!path.contains(QLatin1String("/logs/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A path seen for the first time starts at 0. A file now shorter than what was read has
        // been cut or replaced, so it is read from its beginning.
        qint64 &seen = m_logBytesSeen[path];
        if (file.size() < seen)
            seen = 0;
        file.seek(seen);
        const QByteArray text = file.readAll();
        // Takes whole lines only. For "a\nbc" the end is 2, so "bc" is left for the next look,
        // when its line may be complete; with no line break the end is 0 and nothing is taken.
        const qsizetype end = text.lastIndexOf('\n') + 1;
        seen += end;
        added += text.left(end);
    }
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    int lines = 0;
    for (const QByteArray &line : added.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        ++lines;
        // Lines that differ only in their numbers fall together: "took 12 ms" and "took 7 ms" both
        // count as "took # ms". The cut at 160 characters also joins lines that differ only after
        // that.
        ++m_logLineCounts[QString::fromUtf8(line).replace(numbers, QStringLiteral("#")).left(160)];
    }
    return lines;
}

// Asks for the gaps since the last request and has the hook start anew, so each call uses up its
// stretch. The counts are added to the shift's histogram here, which means an extra call loses no
// gaps for the verdict but does take them from the next row.
QJsonObject LongShift::gaps()
{
    const QJsonObject figures = m_hook->request(
        {{"cmd", "eventLoopGaps"}, {"reset", true}, {"probe", m_load.gapProbe}, {"tickMs", m_load.gapTickMillis}});
    // A hook that knows only ticks does not name its probe.
    m_probeInUse = figures.value("probe").toString(QStringLiteral("ticks"));
    if (m_probeInUse == QLatin1String("ticks"))
        m_probeInUse += QStringLiteral(" of %1 ms").arg(figures.value("tickMs").toInt());
    const QJsonArray histogram = figures.value("gapHistogram").toArray();
    // The first reply sets the number of buckets and their bounds, and later replies are added
    // bucket by bucket.
    if (m_histogram.isEmpty()) {
        m_histogram.resize(histogram.size());
        for (const QJsonValue &bound : figures.value("gapHistogramBoundsMs").toArray())
            m_histogramBounds.append(bound.toInteger());
    }
    for (qsizetype i = 0; i < std::min(histogram.size(), m_histogram.size()); ++i)
        m_histogram[i] += histogram.at(i).toInteger();
    return figures;
}

LongShift::Sample LongShift::sample(qint64 sinceStart)
{
    Sample row;
    row.atMillis = sinceStart;
    row.residentMiB = process_figures::statusValue(m_pid, "VmRSS") / 1024.0;
    row.anonymousMiB = process_figures::statusValue(m_pid, "RssAnon") / 1024.0;
    row.threads = int(process_figures::statusValue(m_pid, "Threads"));
    row.openFiles = int(process_figures::openFiles(m_pid).size());
    const qint64 cpu = process_figures::cpuMillis(m_pid);
    // Processor time since the last sample over the time between the two: 500 ms in 10000 ms is 5
    // %. It is read before the hook requests below, so what those cost the program shows up in the
    // next row.
    row.cpuPercent = 100.0 * (cpu - m_cpuMillisAtLastSample) / std::max<qint64>(1, sinceStart - m_lastSampleAt);
    m_cpuMillisAtLastSample = cpu;
    m_lastSampleAt = sinceStart;
    const QJsonObject figures = gaps();
    row.longestGapMs = figures.value("longestGapMs").toInteger();
    row.gapsOver100 = figures.value("gapsOver100Ms").toInteger();
    // Bucket 0 holds the gaps up to 16 ms; the others together are the longer ones.
    const QJsonArray histogram = figures.value("gapHistogram").toArray();
    for (qsizetype i = 1; i < histogram.size(); ++i)
        row.gapsOver16 += histogram.at(i).toInteger();
    row.windows = int(m_hook->request({{"cmd", "windows"}}).value("windows").toArray().size());
    // The raw frame id; run() subtracts the shift's first frame to turn it into a number of
    // events.
    row.events = m_lastFrame;
    row.rooms = int(m_chats.size());
    row.logLines = readNewLogLines();
    return row;
}

void LongShift::printRow(const Sample &row) const
{
    using namespace long_shift_cpp;
    print(QStringLiteral("%1:%2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13")
              .arg(row.atMillis / 60000, 3)
              .arg(row.atMillis / 1000 % 60, 2, 10, QLatin1Char('0'))
              .arg(row.events, 8)
              .arg(row.residentMiB, 8, 'f', 1)
              .arg(row.anonymousMiB, 8, 'f', 1)
              .arg(row.cpuPercent, 6, 'f', 1)
              .arg(row.threads, 4)
              .arg(row.openFiles, 5)
              .arg(row.longestGapMs, 7)
              .arg(row.gapsOver16, 6)
              .arg(row.gapsOver100, 5)
              .arg(QStringLiteral("%1 %2").arg(row.rooms, 5).arg(row.windows, 7))
              .arg(row.logLines, 6));
}

LongShift::Tally LongShift::tally() const
{
    // Running totals, which mean something only as the difference of two tallies. printTallies()
    // pairs the requests by position, so their order here must be the same for both.
    Tally tally;
    tally.atMillis = m_clock.elapsed();
    tally.threads = process_figures::threadCpuMillis(m_pid);
    tally.requests = {{"stream", m_server->streamRequestCount()},
                      {"poll", m_server->pollRequestCount()},
                      {"command", m_server->commandRequests().size()},
                      {"check", m_server->checkRequests().size()},
                      {"upload", m_server->uploadRequests().size()},
                      {"dispatch", m_server->dispatchRequests().size()}};
    return tally;
}

void LongShift::printTallies(const Tally &from, const Tally &to)
{
    using namespace long_shift_cpp;
    const double seconds = std::max<qint64>(1, to.atMillis - from.atMillis) / 1000.0;
    // Each live thread's time since the first tally (or since it started),
    // added up by name.
    QHash<QString, qint64> byName;
    // A thread that was not there at the first tally has nothing to subtract, so its whole time
    // counts.
    for (auto thread = to.threads.cbegin(); thread != to.threads.cend(); ++thread)
        byName[thread->name] += thread->millis - from.threads.value(thread.key()).millis;
    QList<std::pair<qint64, QString>> threads;
    for (auto name = byName.cbegin(); name != byName.cend(); ++name)
        threads.append({name.value(), name.key()});
    std::sort(threads.begin(), threads.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList shares;
    // Milliseconds per second times 0.1 is a percentage: 1200 ms over 60 s make 2 %.
    for (const auto &[millis, name] : std::as_const(threads))
        shares.append(QStringLiteral("%1 %2 %").arg(name).arg(0.1 * millis / seconds, 0, 'f', 2));
    print("processor by thread after the warm-up, % of one core (threads of one name added up; one that ended "
          "before the end is left out): "
          + shares.join(", "));
    QStringList rates;
    for (qsizetype i = 0; i < to.requests.size(); ++i) {
        const qsizetype count = to.requests.at(i).second - from.requests.value(i).second;
        rates.append(QStringLiteral("%1 %2").arg(to.requests.at(i).first).arg(count / seconds, 0, 'f', 2));
    }
    print("requests to the chat server after the warm-up, per second: " + rates.join(", "));
}

void LongShift::printVerdict(const QList<Sample> &samples, const QStringList &filesAfterWarmUp)
{
    using namespace long_shift_cpp;
    const qint64 warmUpMillis = qint64(m_load.warmUpMinutes) * 60000;
    QList<double> times, resident, anonymous;
    const Sample *first = nullptr;
    for (const Sample &row : samples) {
        if (row.atMillis < warmUpMillis)
            continue;
        if (!first)
            first = &row;
        times.append(row.atMillis);
        resident.append(row.residentMiB);
        anonymous.append(row.anonymousMiB);
    }
    if (!first || samples.isEmpty()) {
        print("VERDICT: no samples after the warm-up");
        return;
    }
    const double residentSlope = slopePerHour(times, resident);
    const double anonymousSlope = slopePerHour(times, anonymous);
    // Processor share after the warm-up: each row's share over its 10 s.
    double cpu = 0;
    // The row at the warm-up's very end covers 10 s of the warm-up, so the processor share starts
    // one row later than the memory. After 2 minutes of warm-up, memory counts from the row at 120
    // s and the processor from 130 s.
    for (const Sample &row : samples) {
        if (row.atMillis >= warmUpMillis + kSampleMillis)
            cpu += row.cpuPercent;
    }
    const qsizetype cpuRows = std::count_if(samples.begin(), samples.end(), [&](const Sample &row) {
        return row.atMillis >= warmUpMillis + kSampleMillis;
    });
    cpu /= std::max<qsizetype>(1, cpuRows);
    // Unlike memory and processor, the gap figures cover the whole shift, warm-up included: the
    // histogram is summed from the start and all rows are read.
    qint64 allGaps = 0, over100 = 0, longest = 0;
    for (qint64 count : std::as_const(m_histogram))
        allGaps += count;
    for (const Sample &row : samples) {
        over100 += row.gapsOver100;
        longest = std::max(longest, row.longestGapMs);
    }
    // Without a single gap counted the share is 0, so a probe that measured nothing misses the
    // goal.
    const double under16 = allGaps ? 100.0 * m_histogram.value(0) / allGaps : 0;
    // Threads and files come and go (a sound played, a request made): the
    // fewest of the first and of the last minute after the warm-up tell
    // what stays.
    const qsizetype minute = 60000 / kSampleMillis;
    const qsizetype firstIndex = first - samples.constData();
    // The lowest value in up to six rows. Open files of 40, 43 and 40 give 40, so a file held
    // briefly does not look like growth. The range is cut to the rows there are: with three
    // samples the last minute starts at -3 and reads rows 0 to 2. In a short run the two minutes
    // can overlap.
    const auto fewest = [&](qsizetype from, int Sample::*field) {
        int least = std::numeric_limits<int>::max();
        for (qsizetype i = std::max<qsizetype>(0, from); i < std::min(samples.size(), from + minute); ++i)
            least = std::min(least, samples.at(i).*field);
        return least;
    };
    const int threadsAfterWarmUp = fewest(firstIndex, &Sample::threads);
    const int threadsAtEnd = fewest(samples.size() - minute, &Sample::threads);
    const int fileCountAfterWarmUp = fewest(firstIndex, &Sample::openFiles);
    const int filesAtEnd = fewest(samples.size() - minute, &Sample::openFiles);
    QStringList missed;
    // The size of the slope counts, not its direction, so memory falling by 2 MiB an hour misses
    // the goal as well.
    if (std::abs(residentSlope) >= 2 || std::abs(anonymousSlope) >= 2)
        missed.append("memory");
    if (threadsAtEnd > threadsAfterWarmUp || filesAtEnd > fileCountAfterWarmUp)
        missed.append("threads/files");
    const double cpuGoal = m_load.closedToTray ? 2 : 10;
    if (cpu > cpuGoal)
        missed.append("processor");
    if (under16 < 99 || over100 > 0)
        missed.append("event loop");
    // Each arg() fills the lowest marker left, so the values follow the markers' numbers and not
    // their places in the text: %13 and %14 stand before %9 but are filled last.
    print(QStringLiteral("VERDICT: after the %1-minute warm-up: resident %2 MiB/h, anonymous %3 MiB/h (goal under 2); "
                         "threads %4 -> %5, open files %6 -> %7 (the fewest in the first and the last minute; goal "
                         "no growth); processor %8 % of one core (goal "
                         "%13%14); gaps %9 % up to 16 ms (goal 99), %10 over 100 ms (goal 0), longest %11 ms: %12")
              .arg(m_load.warmUpMinutes)
              .arg(residentSlope, 0, 'f', 1)
              .arg(anonymousSlope, 0, 'f', 1)
              .arg(threadsAfterWarmUp)
              .arg(threadsAtEnd)
              .arg(fileCountAfterWarmUp)
              .arg(filesAtEnd)
              .arg(cpu, 0, 'f', 1)
              .arg(under16, 0, 'f', 2)
              .arg(over100)
              .arg(longest)
              .arg(missed.isEmpty() ? QStringLiteral("all goals met") : "missed: " + missed.join(", "))
              .arg(cpuGoal)
              .arg(m_windowClosed ? QStringLiteral(", the window closed to the tray") : QString()));

    // The descriptors that were not open after the warm-up, and those closed since.
    QStringList added = process_figures::openFiles(m_pid);
    // Both lists are differences that respect repeats: a name listed twice after the warm-up and
    // three times now stays once among the added ones.
    QStringList removed = filesAfterWarmUp;
    for (const QString &file : filesAfterWarmUp)
        added.removeOne(file);
    for (const QString &file : process_figures::openFiles(m_pid))
        removed.removeOne(file);
    print("open since the warm-up: " + (added.isEmpty() ? QStringLiteral("-") : added.join(' ')));
    print("closed since the warm-up: " + (removed.isEmpty() ? QStringLiteral("-") : removed.join(' ')));
}

void LongShift::checkProbe()
{
    using namespace long_shift_cpp;
    // The two stalls lie on either side of the 100 ms limit, and both exceed 16 ms, so the printed
    // line shows whether the probe sees a gap of each kind. The first gaps() drops what came
    // before, and the wait lets the stall pass before the figures are read. The result is only
    // printed and does not stop the shift.
    QStringList seen;
    for (const int stallMillis : {20, 120}) {
        gaps();
        if (!m_hook->request({{"cmd", "stall"}, {"ms", stallMillis}}).value("ok").toBool()) {
            print("probe check: the program's hook cannot stall its loop");
            return;
        }
        QTest::qWait(300);
        const QJsonObject figures = gaps();
        seen.append(QStringLiteral("a %1 ms stall as a longest gap of %2 ms (%3 over 100 ms)")
                        .arg(stallMillis)
                        .arg(figures.value("longestGapMs").toInteger())
                        .arg(figures.value("gapsOver100Ms").toInteger()));
    }
    print(QStringLiteral("probe check (%1): ").arg(m_probeInUse) + seen.join("; "));
}

// The operator closes the main window, which goes to the tray.
bool LongShift::closeToTray()
{
    using namespace long_shift_cpp;
    const QJsonObject trays = m_hook->request({{"cmd", "trayIcons"}});
    QJsonObject mainWindow;
    for (const QJsonValue &window : m_hook->request({{"cmd", "windows"}}).value("windows").toArray()) {
        if (window.toObject().value("cppClass") == QLatin1String("main_window_impl::MainWindowImpl"))
            mainWindow = window.toObject();
    }
    if (!trays.value("trayAvailable").toBool() || mainWindow.isEmpty()) {
        print("FAILED: no tray to close the window to, or no main window");
        return false;
    }
    m_hook->act("close", mainWindow);
    // The window is found again by its id, and one missing from the list does not count as hidden.
    // After 5 s without a hidden window the shift fails.
    const bool hidden = QTest::qWaitFor(
        [&] {
            for (const QJsonValue &window : m_hook->request({{"cmd", "windows"}}).value("windows").toArray()) {
                if (window.toObject().value("id") == mainWindow.value("id"))
                    return !window.toObject().value("visible").toBool();
            }
            return false;
        },
        5000);
    print(hidden ? QStringLiteral("the main window is closed to the tray") : QStringLiteral("FAILED: the main window stays shown"));
    // From here on acceptWaitingCalls() searches hidden buttons and triggers them instead of
    // clicking.
    m_windowClosed = hidden;
    return hidden;
}

bool LongShift::run()
{
    using namespace long_shift_cpp;
    const qint64 totalMillis = qint64(m_load.minutes) * 60000;
    print(QStringLiteral("long shift: %1 minutes; per second %2 page views, %3 arrivals, %4 departures, %5 visitor "
                         "messages (half after typing), %6 chats open at once (%7-%8 s each), a colleague's "
                         "presence every %9 s")
              .arg(m_load.minutes)
              .arg(m_load.pageViewsPerSecond)
              .arg(m_load.arrivalsPerSecond)
              .arg(m_load.departuresPerSecond)
              .arg(m_load.messagesPerSecond)
              .arg(m_load.openChats)
              .arg(m_load.chatMinSeconds)
              .arg(m_load.chatMaxSeconds)
              .arg(m_load.presenceEverySeconds));
    print("  time   events  rss MiB anon MiB  cpu % thr files gap ms >16ms >100 rooms windows   log");

    QObject::connect(m_session, &ScriptedChatSession::callAccepted, [this](qint64 roomId) {
        auto chat = m_chats.find(roomId);
        if (chat == m_chats.end() || chat->state != ChatState::Calling)
            return;
        chat->state = ChatState::Talking;
        // Both ends are included: 60 to 120 s draws 0 to 60 and adds 60. The lower limit of 1
        // keeps the range valid if the maximum is below the minimum.
        const int seconds = m_load.chatMinSeconds
            + int(m_random.bounded(std::max(1, m_load.chatMaxSeconds - m_load.chatMinSeconds + 1)));
        at(m_clock.elapsed() + seconds * 1000LL, [this, roomId] { endChat(roomId); });
    });
    m_clock.start();
    // The chats of the console state end at different times.
    for (const Chat &chat : std::as_const(m_chats)) {
        const qint64 roomId = chat.visitor.roomId;
        // Spread from 5 s up to the longest chat: with a maximum of 180 s the draw is 0 to 175.
        // Ending them all at once would bring all the new calls together.
        at(1000 * (5 + qint64(m_random.bounded(std::max(1, m_load.chatMaxSeconds - 4)))),
           [this, roomId] { endChat(roomId); });
    }
    gaps();
    checkProbe();
    const qint64 firstFrame = m_server->sendEvent("ParentBrowserPresenceEvent", {"1", "1"});
    m_lastFrame = firstFrame;
    gaps();
    // Clears the counts that the probe check's stalls left, while the buckets stay, so gaps() does
    // not read the bounds a second time. The processor time is read after this, which keeps the
    // check out of the first row.
    m_histogram.fill(0);
    m_cpuMillisAtLastSample = process_figures::cpuMillis(m_pid);

    QTimer feeder;
    feeder.setTimerType(Qt::PreciseTimer);
    feeder.setInterval(10);
    QObject::connect(&feeder, &QTimer::timeout, [this] { feed(); });
    feeder.start();

    QList<Sample> samples;
    QStringList filesAfterWarmUp;
    Tally afterWarmUp;
    const qint64 warmUpMillis = qint64(m_load.warmUpMinutes) * 60000;
    qint64 nextSample = kSampleMillis;
    while (m_clock.elapsed() < totalMillis && m_console->isRunning()) {
        // The wait runs the event loop, and with it the feed. At most 500 ms at a time lets
        // waiting calls be looked for between samples, and at least 1 ms lets events through when
        // a sample is overdue.
        QTest::qWait(int(std::clamp<qint64>(nextSample - m_clock.elapsed(), 1, 500)));
        acceptWaitingCalls();
        if (m_clock.elapsed() < nextSample)
            continue;
        // The row carries the time it was due, not the time it was taken, so rows stay exactly 10
        // s apart even when one is late.
        Sample row = sample(nextSample);
        row.events -= firstFrame;
        printRow(row);
        samples.append(row);
        // The empty list marks that this step is still to be done. The window closes before the
        // files and the tally are taken, so that what closing it changes is not reported as growth
        // since the warm-up.
        if (filesAfterWarmUp.isEmpty() && row.atMillis >= warmUpMillis) {
            if (m_load.closedToTray && !closeToTray())
                return false;
            filesAfterWarmUp = process_figures::openFiles(m_pid);
            afterWarmUp = tally();
        }
        nextSample += kSampleMillis;
    }
    // Taken while the feed still runs, so the wait for the last acknowledgement does not thin out
    // the rates.
    const Tally atEnd = tally();
    feeder.stop();
    if (!m_console->isRunning()) {
        print("FAILED: the program ended during the shift");
        print("program output (last lines):\n" + m_console->output().right(4000));
        return false;
    }
    QElapsedTimer caughtUp;
    caughtUp.start();
    // With the feeder stopped the last frame no longer changes. The wait also ends when the
    // program does, so its state is checked once more before this counts as acknowledged.
    const bool acked =
        QTest::qWaitFor([&] { return m_server->frameAcks().contains(m_lastFrame) || !m_console->isRunning(); }, 60000)
        && m_console->isRunning();

    print(QStringLiteral("sent %1 events: %2 page views, %3 arrivals, %4 departures, %5 messages, %6 presence changes; "
                         "%7 chats ended, %8 calls accepted; the last event acknowledged %9 ms after the feed ended")
              .arg(m_lastFrame - firstFrame)
              .arg(m_pageViews)
              .arg(m_arrivals)
              .arg(m_departures)
              .arg(m_messages)
              .arg(m_presenceChanges)
              .arg(m_chatsEnded)
              .arg(m_accepts)
              .arg(acked ? caughtUp.elapsed() : -1));
    print(QStringLiteral("the hook looked for the calls' buttons %1 times, %2 ms on average, %3 ms at most")
              .arg(m_findRequests)
              .arg(m_findRequests ? double(m_findMillis) / m_findRequests : 0, 0, 'f', 1)
              .arg(m_longestFind));
    printVerdict(samples, filesAfterWarmUp);
    if (afterWarmUp.atMillis >= 0)
        printTallies(afterWarmUp, atEnd);

    QStringList histogram;
    qint64 allGaps = 0;
    for (qint64 count : std::as_const(m_histogram))
        allGaps += count;
    // The last bucket has no upper bound: bounds of 16 and 100 with three counts print as "<=16
    // ms", "<=100 ms" and ">100 ms".
    for (qsizetype i = 0; i < m_histogram.size(); ++i) {
        const QString range = i < m_histogramBounds.size()
            ? QStringLiteral("<=%1 ms").arg(m_histogramBounds.at(i))
            : QStringLiteral(">%1 ms").arg(m_histogramBounds.value(i - 1));
        histogram.append(QStringLiteral("%1: %2 (%3 %)")
                             .arg(range)
                             .arg(m_histogram.at(i))
                             .arg(allGaps ? 100.0 * m_histogram.at(i) / allGaps : 0, 0, 'f', 3));
    }
    print(QStringLiteral("event-loop gaps over the shift (probe: %1): ").arg(m_probeInUse) + histogram.join(", "));

    // The program's commonest log lines, numbers left out.
    readNewLogLines();
    QList<std::pair<int, QString>> byCount;
    for (auto line = m_logLineCounts.begin(); line != m_logLineCounts.end(); ++line)
        byCount.append({line.value(), line.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    print("the program's commonest log lines:");
    for (qsizetype i = 0; i < std::min<qsizetype>(8, byCount.size()); ++i)
        print(QStringLiteral("  %1x %2").arg(byCount.at(i).first, 7).arg(byCount.at(i).second));
    if (!acked)
        print("FAILED: the program did not acknowledge the last event");
    // Only the acknowledgement decides success here; a missed goal shows in the verdict line but
    // does not fail the run.
    return acked;
}
