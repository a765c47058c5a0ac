#pragma once

#include <QtGlobal>

// The calendar clock that deadlines and coalescing timers read: milliseconds
// since 1970-01-01 00:00 UTC. It is not monotonic, so a change of the system
// time moves every running deadline with it. Tests replace the source to
// move time forwards or backwards without waiting.
class WallClock
{
public:
    using Source = qint64 (*)();

    static qint64 nowMillis();

    // Replaces the clock for the whole process; nullptr gives back the
    // system clock.
    static void setSource(Source source);
};
