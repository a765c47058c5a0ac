/*
 * Times the stretches in which an event loop takes no turn and sums them up as JSON. Either a
 * timer reports each tick, or a wrapper around the GLib poll function reports when the loop enters
 * and leaves its wait. Both feed the same counters, and both measure from one shared time mark.
 * The poll wrapper finds its watcher through file-level variables, so one watcher at a time can
 * use it.
 */
#include "automation_hook/impl/EventLoopGapWatcher.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QJsonArray>
#include <QThread>

#include <glib.h>

#include <algorithm>

namespace event_loop_gap_watcher_cpp {

// The one watcher of the turns probe, the thread it watches and the poll
// function it wraps.
EventLoopGapWatcher *turnsWatcher = nullptr;
QThread *turnsThread = nullptr;
GPollFunc originalPoll = nullptr;

gint watchedPoll(GPollFD *fds, guint count, gint timeout)
{
    // A poll on another thread passes straight through, uncounted.
    EventLoopGapWatcher *watcher = QThread::currentThread() == turnsThread ? turnsWatcher : nullptr;
    if (watcher)
        watcher->loopWaitsAgain();
    const gint result = originalPoll(fds, count, timeout);
    if (watcher)
        watcher->loopLeftWait();
    return result;
}

// Whether this thread's loop runs on the default GLib main context.
bool loopRunsOnGlib(QThread *thread)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread);
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib") && thread == QCoreApplication::instance()->thread();
}

} // namespace event_loop_gap_watcher_cpp

EventLoopGapWatcher::EventLoopGapWatcher(Probe probe, int tickMillis, QObject *parent)
    : QObject(parent)
    , m_requestedProbe(probe)
    , m_probe(probe)
{
    using namespace event_loop_gap_watcher_cpp;
    // A second wrapper would save watchedPoll as its own original and call itself without end, so
    // a second watcher gets ticks.
    if (m_probe == Probe::Turns && (turnsWatcher || !loopRunsOnGlib(thread())))
        m_probe = Probe::Ticks;
    m_clock.start();
    restart();
    if (m_probe == Probe::Turns) {
        turnsWatcher = this;
        turnsThread = thread();
        GMainContext *context = g_main_context_default();
        // Saved before the swap, since watchedPoll calls it on every wait.
        originalPoll = g_main_context_get_poll_func(context);
        g_main_context_set_poll_func(context, &watchedPoll);
        return;
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    // A 0 becomes 1, as a zero interval would fire on every idle turn.
    m_timer.setInterval(std::clamp(tickMillis, 1, 1000));
    connect(&m_timer, &QTimer::timeout, this, &EventLoopGapWatcher::onTick);
    m_timer.start();
}

EventLoopGapWatcher::~EventLoopGapWatcher()
{
    using namespace event_loop_gap_watcher_cpp;
    // Only the watcher that wrapped the poll function may put it back.
    if (turnsWatcher != this)
        return;
    g_main_context_set_poll_func(g_main_context_default(), originalPoll);
    turnsWatcher = nullptr;
    turnsThread = nullptr;
}

// Needs a running m_clock. Moving m_lastTick too keeps time before the reset out of the next gap.
void EventLoopGapWatcher::restart()
{
    m_measuredSince = m_clock.elapsed();
    m_lastTick = m_measuredSince;
    m_longestGap = 0;
    m_gapsOver100 = 0;
    m_ticks = 0;
    m_histogram.fill(0);
}

void EventLoopGapWatcher::count(qint64 gap)
{
    ++m_ticks;
    m_longestGap = qMax(m_longestGap, gap);
    if (gap > 100)
        ++m_gapsOver100;
    // Finds the first bound not below the gap: 16 goes to slot 0, 17 to slot 1, and 501 to the
    // extra last slot.
    const auto bound = std::lower_bound(kHistogramBounds.begin(), kHistogramBounds.end(), gap);
    ++m_histogram[std::size_t(bound - kHistogramBounds.begin())];
}

void EventLoopGapWatcher::onTick()
{
    const qint64 now = m_clock.elapsed();
    count(now - m_lastTick);
    m_lastTick = now;
}

// Time spent inside the poll is left out, because m_lastTick was set when the previous poll
// returned.
void EventLoopGapWatcher::loopWaitsAgain()
{
    count(m_clock.elapsed() - m_lastTick);
}

void EventLoopGapWatcher::loopLeftWait()
{
    m_lastTick = m_clock.elapsed();
}

QJsonObject EventLoopGapWatcher::figures(bool reset)
{
    // The time since the last tick counts too: a loop stalled right now
    // answers only after the stall, and this request is the loop's next turn.
    const qint64 now = m_clock.elapsed();
    const qint64 sinceLastTick = now - m_lastTick;
    QJsonArray histogram;
    for (qint64 count : m_histogram)
        histogram.append(count);
    QJsonArray bounds;
    for (qint64 bound : kHistogramBounds)
        bounds.append(bound);
    const bool turns = m_probe == Probe::Turns;
    // The unfinished gap enters only the longest gap and the count over 100 ms, not the ticks or
    // histogram; without a reset it is counted in full when it ends.
    const QJsonObject answer{{"longestGapMs", qMax(m_longestGap, sinceLastTick)},
                             {"gapsOver100Ms", m_gapsOver100 + (sinceLastTick > 100 ? 1 : 0)},
                             {"ticks", m_ticks},
                             {"measuredMs", now - m_measuredSince},
                             {"tickMs", turns ? 0 : m_timer.interval()},
                             {"probe", turns ? "turns" : "ticks"},
                             {"gapHistogram", histogram},
                             {"gapHistogramBoundsMs", bounds}};
    if (reset)
        restart();
    return answer;
}
