#pragma once

#include "time/WallClock.h"

// Puts the wall clock under a test's control for its lifetime.
class TestClock
{
public:
    explicit TestClock(qint64 nowMillis)
    {
        s_nowMillis = nowMillis;
        WallClock::setSource([] { return s_nowMillis; });
    }
    ~TestClock() { WallClock::setSource(nullptr); }

    void set(qint64 nowMillis) { s_nowMillis = nowMillis; }
    void advance(qint64 millis) { s_nowMillis += millis; }

private:
    static inline qint64 s_nowMillis = 0;
};
