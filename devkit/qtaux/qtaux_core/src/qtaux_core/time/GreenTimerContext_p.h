#pragma once

#include "qtaux_core/time/GreenTimerMap_p.h"

#include <QObject>
#include <QSet>

class GreenTimer;

namespace green_timer_impl {

// The GreenTimers of one thread and the 50 ms master timer that fires them.
class GreenTimerContext : public QObject
{
public:
    static constexpr int masterIntervalMillis = 50;
    // Deadlines are set half a tick early so that a timer fires on the tick
    // nearest to its nominal moment.
    static constexpr qint64 deadlineAdvanceMillis = 25;

    // The calling thread's context, made on first use.
    static GreenTimerContext& instance();

    void start(GreenTimer* timer, qint64 intervalMillis);
    void stop(GreenTimer* timer);
    void remove(GreenTimer* timer);
    bool isActive(GreenTimer* timer) const { return m_map.contains(timer); }
    // The timer's deadline, or -1 when it is not armed.
    qint64 deadline(GreenTimer* timer) const;

    // One tick of the master timer: fires every timer whose deadline has
    // passed. Tests call it to tick without waiting.
    void onMasterTimerTimeout();

private:
    GreenTimerContext();

    GreenTimerMap m_map;
    // Timers taken out for firing in the running tick: starting, stopping or
    // destroying one of them before its turn cancels its firing.
    QSet<GreenTimer*> m_dueInTick;
};

} // namespace green_timer_impl
