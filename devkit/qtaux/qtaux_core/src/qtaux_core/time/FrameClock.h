#pragma once

#include <QtGlobal>

// The program's frames: 20 ms slots counted on one monotonic clock from the
// first use on. Animations tick on frame boundaries and windows paint at
// most once a frame, so that what changes in one frame reaches the screen
// in one paint. Any thread may read it.
class FrameClock
{
public:
    static constexpr int kFrameMillis = 20;

    static qint64 elapsedMillis();
    // The frame now under way (the slot elapsedMillis() falls in).
    static qint64 frame() { return elapsedMillis() / kFrameMillis; }
    // The nearest frame boundary: a coarse timer that fires a little early or
    // late for a boundary still counts that boundary.
    static qint64 nearestBoundary() { return (elapsedMillis() + kFrameMillis / 2) / kFrameMillis; }
    // Milliseconds until the next boundary, 1..kFrameMillis.
    static int millisToNextBoundary() { return kFrameMillis - int(elapsedMillis() % kFrameMillis); }
};
