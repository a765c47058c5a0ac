#include "qtaux_widgets_middle/misc/impl/TypingIndicatorClock.h"

#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include "qtaux_core/time/FrameClock.h"

TypingIndicatorClock* TypingIndicatorClock::s_instance = nullptr;
int TypingIndicatorClock::s_users = 0;

TypingIndicatorClock::TypingIndicatorClock()
{
    // Precise: on the boundary itself, where the window's held paint is
    // released too, in the same wake-up.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TypingIndicatorClock::onTimeout);
}

TypingIndicatorClock* TypingIndicatorClock::take()
{
    if (s_instance == nullptr)
        s_instance = new TypingIndicatorClock;
    ++s_users;
    return s_instance;
}

void TypingIndicatorClock::release()
{
    if (--s_users == 0) {
        delete s_instance;
        s_instance = nullptr;
    }
}

int TypingIndicatorClock::tick()
{
    if (s_instance != nullptr && s_instance->m_timer.isActive())
        return s_instance->m_tick;
    return int(FrameClock::nearestBoundary());
}

void TypingIndicatorClock::follow(TypingIndicator* indicator)
{
    if (!m_followed.contains(indicator))
        m_followed.append(indicator);
    wake();
}

void TypingIndicatorClock::unfollow(TypingIndicator* indicator)
{
    m_followed.removeOne(indicator);
    if (m_followed.isEmpty())
        m_timer.stop();
}

void TypingIndicatorClock::wake()
{
    // The first timeout falls on a frame boundary, later ones follow it.
    if (!m_followed.isEmpty() && !m_timer.isActive()) {
        m_tick = int(FrameClock::nearestBoundary());
        m_timer.start(FrameClock::millisToNextBoundary());
    }
}

void TypingIndicatorClock::onTimeout()
{
    if (m_timer.interval() != FrameClock::kFrameMillis)
        m_timer.start(FrameClock::kFrameMillis);
    m_tick = int(FrameClock::nearestBoundary());
    const int now = m_tick;
    bool anyOnScreen = false;
    // An indicator only asks for a paint here; the list stays as it is.
    for (TypingIndicator* indicator : std::as_const(m_followed))
        anyOnScreen = indicator->onClockTick(now) || anyOnScreen;
    // Nothing to show: sleep until an indicator is shown or painted again
    // (its window back on screen, its tab scrolled into view).
    if (!anyOnScreen)
        m_timer.stop();
}
