/*
 * Keeps only the interval and the single-shot flag in the timer; arming, stopping and deadlines
 * are left to the GreenTimerContext, which as a friend can call fire.
 */
#include "qtaux_core/time/GreenTimer.h"

#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/time/GreenTimerContext_p.h"
#include "qtaux_core/time/WallClock.h"

#include <QEvent>

using green_timer_impl::GreenTimerContext;

GreenTimer::GreenTimer(QObject* parent)
    : QObject(parent)
{
}

GreenTimer::~GreenTimer()
{
    // Takes the timer out of the context, which would otherwise keep a pointer to a deleted
    // object.
    GreenTimerContext::instance().remove(this);
}

void GreenTimer::start()
{
    GreenTimerContext::instance().start(this, m_interval);
}

void GreenTimer::start(qint64 ms)
{
    setInterval(ms);
    start();
}

void GreenTimer::stop()
{
    GreenTimerContext::instance().stop(this);
}

bool GreenTimer::isActive() const
{
    return GreenTimerContext::instance().isActive(const_cast<GreenTimer*>(this));
}

qint64 GreenTimer::remainingTime() const
{
    auto* self = const_cast<GreenTimer*>(this);
    GreenTimerContext& context = GreenTimerContext::instance();
    return context.isActive(self) ? context.deadline(self) - WallClock::nowMillis() : -1;
}

bool GreenTimer::event(QEvent* event)
{
    // The timer is registered with its own thread's context, so moving it to another thread is
    // refused.
    OC_ASSERT(event->type() != QEvent::ThreadChange);
    return QObject::event(event);
}

void GreenTimer::fire()
{
    // Re-arms before the signal, so a slot that calls stop() or start(ms) has the last word.
    // Nothing touches the timer after the emit.
    if (!m_singleShot)
        GreenTimerContext::instance().start(this, m_interval);
    emit timeout();
}
