#pragma once

#include "qtaux_core/time/WallClock.h"

// Puts WallClock (the clock of deadlines, coalescing timers and the model's
// time stamps) on a hand-moved time for the life of the object: time stands
// still until a test sets it or moves it, forwards or backwards. Tests that
// use it link qtaux_core. The time is one process-wide value, readable and
// movable through the class as well as through the object.
class FakeWallClock
{
public:
    static constexpr qint64 kDefaultStartMillis = 1'700'000'000'000;

    explicit FakeWallClock(qint64 startMillis = kDefaultStartMillis)
    {
        s_now = startMillis;
        WallClock::setSource(&FakeWallClock::now);
    }
    ~FakeWallClock() { WallClock::setSource(nullptr); }

    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    static qint64 now() { return s_now; }
    static void set(qint64 nowMillis) { s_now = nowMillis; }
    static void advance(qint64 millis) { s_now += millis; }

private:
    static inline qint64 s_now = kDefaultStartMillis;
};
