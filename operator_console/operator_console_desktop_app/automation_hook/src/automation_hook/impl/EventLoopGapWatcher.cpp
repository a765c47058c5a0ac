#include "automation_hook/impl/EventLoopGapWatcher.h"

#include <QJsonArray>

#include <algorithm>

EventLoopGapWatcher::EventLoopGapWatcher(int tickMillis, QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(std::clamp(tickMillis, 1, 1000));
    connect(&m_timer, &QTimer::timeout, this, &EventLoopGapWatcher::onTick);
    m_clock.start();
    restart();
    m_timer.start();
}

void EventLoopGapWatcher::restart()
{
    m_measuredSince = m_clock.elapsed();
    m_lastTick = m_measuredSince;
    m_longestGap = 0;
    m_gapsOver100 = 0;
    m_ticks = 0;
    m_histogram.fill(0);
}

void EventLoopGapWatcher::onTick()
{
    const qint64 now = m_clock.elapsed();
    const qint64 gap = now - m_lastTick;
    m_lastTick = now;
    ++m_ticks;
    m_longestGap = qMax(m_longestGap, gap);
    if (gap > 100)
        ++m_gapsOver100;
    const auto bound = std::lower_bound(kHistogramBounds.begin(), kHistogramBounds.end(), gap);
    ++m_histogram[std::size_t(bound - kHistogramBounds.begin())];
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
    const QJsonObject answer{{"longestGapMs", qMax(m_longestGap, sinceLastTick)},
                             {"gapsOver100Ms", m_gapsOver100 + (sinceLastTick > 100 ? 1 : 0)},
                             {"ticks", m_ticks},
                             {"measuredMs", now - m_measuredSince},
                             {"tickMs", m_timer.interval()},
                             {"gapHistogram", histogram},
                             {"gapHistogramBoundsMs", bounds}};
    if (reset)
        restart();
    return answer;
}
