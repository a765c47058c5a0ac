#pragma once

#include "time/WallClock.h"

// Replaces the wall clock while it lives: time stands still until a test
// moves it, forwards or backwards.
class ManualWallClock
{
public:
    explicit ManualWallClock(qint64 nowMillis = 1'700'000'000'000)
    {
        s_now = nowMillis;
        WallClock::setSource([] { return s_now; });
    }
    ~ManualWallClock() { WallClock::setSource(nullptr); }

    ManualWallClock(const ManualWallClock&) = delete;
    ManualWallClock& operator=(const ManualWallClock&) = delete;

    qint64 now() const { return s_now; }
    void advance(qint64 millis) { s_now += millis; }
    void set(qint64 nowMillis) { s_now = nowMillis; }

private:
    static inline qint64 s_now = 0;
};
