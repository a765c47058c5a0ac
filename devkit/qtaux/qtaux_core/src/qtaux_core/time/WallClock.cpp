/*
 * Reads the time from a replaceable function held in an atomic, or from the system clock when none
 * is set.
 */
#include "qtaux_core/time/WallClock.h"

#include <QDateTime>

#include <atomic>

namespace wall_clock_cpp {

std::atomic<WallClock::Source> s_source{nullptr};

} // namespace wall_clock_cpp

qint64 WallClock::nowMillis()
{
    using namespace wall_clock_cpp;
    // Loaded once, so a concurrent setSource(nullptr) cannot slip in between the test and the
    // call.
    const Source source = s_source.load(std::memory_order_acquire);
    return source ? source() : QDateTime::currentMSecsSinceEpoch();
}

void WallClock::setSource(Source source)
{
    using namespace wall_clock_cpp;
    s_source.store(source, std::memory_order_release);
}
