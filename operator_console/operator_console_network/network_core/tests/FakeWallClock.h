#pragma once

#include "time/WallClock.h"

// Puts WallClock on a hand-moved time for the life of the object.
class FakeWallClock
{
public:
    explicit FakeWallClock(qint64 startMillis)
    {
        s_now = startMillis;
        WallClock::setSource(&FakeWallClock::now);
    }
    ~FakeWallClock() { WallClock::setSource(nullptr); }

    void advance(qint64 millis) { s_now += millis; }
    qint64 millis() const { return s_now; }

private:
    static qint64 now() { return s_now; }
    static inline qint64 s_now = 0;
};
