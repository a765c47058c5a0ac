/*
 * Drives the GreenTimers of a thread from one repeating QTimer. start() files a timer in the map
 * under its deadline; each master tick takes the expired ones out, marks them in m_dueInTick and
 * fires those still marked when their turn comes. Nothing here locks, so calls belong on the
 * context's own thread.
 */
#include "qtaux_core/time/GreenTimerContext_p.h"

#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/time/GreenTimer.h"
#include "qtaux_core/time/WallClock.h"

#include <QPointer>
#include <QThread>
#include <QThreadStorage>
#include <QTimer>

namespace green_timer_impl {

GreenTimerContext& GreenTimerContext::instance()
{
    static QThreadStorage<GreenTimerContext*> contexts;
    if (!contexts.hasLocalData())
        contexts.setLocalData(new GreenTimerContext());
    GreenTimerContext& ret = *contexts.localData();
    OC_ASSERT(QThread::currentThread() == ret.thread());
    return ret;
}

GreenTimerContext::GreenTimerContext()
{
    auto* masterTimer = new QTimer(this);
    OC_ASSERT(thread() == masterTimer->thread());
    connect(masterTimer, &QTimer::timeout, this, &GreenTimerContext::onMasterTimerTimeout);
    masterTimer->setInterval(masterIntervalMillis);
    masterTimer->start();
}

void GreenTimerContext::start(GreenTimer* timer, qint64 intervalMillis)
{
    m_dueInTick.remove(timer);
    // With a 100 ms interval started at 1000 the deadline is 1075: a tick at 1050 passes it by and
    // the one at 1100 fires it.
    m_map.insert(timer, WallClock::nowMillis() + intervalMillis - deadlineAdvanceMillis);
}

void GreenTimerContext::stop(GreenTimer* timer)
{
    m_dueInTick.remove(timer);
    m_map.remove(timer);
}

void GreenTimerContext::remove(GreenTimer* timer)
{
    stop(timer);
}

qint64 GreenTimerContext::deadline(GreenTimer* timer) const
{
    qint64 result = -1;
    m_map.deadline(timer, &result);
    return result;
}

void GreenTimerContext::onMasterTimerTimeout()
{
    const QList<GreenTimer*> expired = m_map.takeExpired(WallClock::nowMillis());
    if (expired.isEmpty())
        return;
    // A fire() may delete timers later in the list; the QPointer then reads null instead of
    // dangling.
    QList<QPointer<GreenTimer>> guarded;
    guarded.reserve(expired.size());
    for (GreenTimer* timer : expired) {
        guarded.append(timer);
        m_dueInTick.insert(timer);
    }
    for (const QPointer<GreenTimer>& timer : guarded) {
        // remove() tests and clears the mark in one step, before fire(), so a timer that restarts
        // itself is not affected by the old mark.
        if (timer && m_dueInTick.remove(timer.data()))
            timer->fire();
    }
}

} // namespace green_timer_impl
