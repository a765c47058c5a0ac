#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <array>

// Measures how long the thread's event loop goes without a turn, by one of
// two probes:
// - Ticks: a short timer ticks on the loop, and the longest time between two
//   ticks is the longest stall (a handler that runs for 300 ms shows as a gap
//   of about 300 ms). Each tick is a turn of the loop of its own, so a
//   shorter tick costs the program more.
// - Turns: no timer; the loop's own waits for input are watched (the GLib
//   main context's poll, which the GUI thread's event dispatcher runs on), and
//   a gap is a stretch from one poll's return to the next poll: the time in
//   which the loop could not take new input. It costs two clock reads a turn
//   and wakes nothing. Without a GLib dispatcher it falls back to ticks.
// It starts with its first figures asked for.
class EventLoopGapWatcher : public QObject
{
    Q_OBJECT
public:
    enum class Probe
    {
        Ticks,
        Turns
    };
    static constexpr int kDefaultTickMillis = 5;
    static constexpr std::array<qint64, 6> kHistogramBounds{16, 33, 50, 100, 250, 500};

    EventLoopGapWatcher(Probe probe, int tickMillis, QObject *parent);
    ~EventLoopGapWatcher() override;

    // The probe that measures, and the one asked for (they differ where
    // turns cannot be watched).
    Probe probe() const { return m_probe; }
    Probe requestedProbe() const { return m_requestedProbe; }
    int tickMillis() const { return m_timer.interval(); }

    // {"longestGapMs":..,"gapsOver100Ms":..,"ticks":..,"measuredMs":..,"tickMs":..,"probe":..,
    // "gapHistogram":[..],"gapHistogramBoundsMs":[..]} since the start or the
    // last reset: "ticks" is the number of gaps measured, the histogram counts
    // the gaps of at most each bound in turn, the last count those over the
    // highest bound ("tickMs" is 0 for the turns probe). Reset starts a new
    // measurement after reading these.
    QJsonObject figures(bool reset);

    // The turns probe's view of the loop: it left its wait, it waits again.
    void loopLeftWait();
    void loopWaitsAgain();

private:
    void onTick();
    void count(qint64 gap);
    void restart();

    Probe m_requestedProbe;
    Probe m_probe;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_measuredSince = 0; // m_clock's time of the start or last reset
    qint64 m_lastTick = 0; // the last tick, or the last return from a wait
    qint64 m_longestGap = 0;
    qint64 m_gapsOver100 = 0;
    qint64 m_ticks = 0;
    std::array<qint64, kHistogramBounds.size() + 1> m_histogram{};
};
