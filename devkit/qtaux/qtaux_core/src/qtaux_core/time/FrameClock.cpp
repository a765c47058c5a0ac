/*
 * Measures milliseconds since its own first call, which itself reads about 0.
 */
#include "qtaux_core/time/FrameClock.h"

#include <QElapsedTimer>

namespace frame_clock_cpp {

QElapsedTimer startedClock()
{
    QElapsedTimer timer;
    timer.start();
    return timer;
}

} // namespace frame_clock_cpp

qint64 FrameClock::elapsedMillis()
{
    // Initialised once even when threads race here, so they share one epoch.
    static const QElapsedTimer epoch = frame_clock_cpp::startedClock();
    return epoch.elapsed();
}
