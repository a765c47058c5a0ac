#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <array>

// Measures how long the thread's event loop goes without a turn: a short
// timer ticks on the loop, and the longest time between two ticks is the
// longest stall (a handler that runs for 300 ms shows as a gap of about
// 300 ms). It starts with its first figures asked for. Each tick is a turn
// of the loop of its own, so a shorter tick costs the program more.
class EventLoopGapWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTickMillis = 5;
    static constexpr std::array<qint64, 6> kHistogramBounds{16, 33, 50, 100, 250, 500};

    EventLoopGapWatcher(int tickMillis, QObject *parent);

    // {"longestGapMs":..,"gapsOver100Ms":..,"ticks":..,"measuredMs":..,"tickMs":..,
    // "gapHistogram":[..],"gapHistogramBoundsMs":[..]} since the start or the
    // last reset: the histogram counts the gaps of at most each bound in
    // turn, the last count those over the highest bound. Reset starts a new
    // measurement after reading these.
    QJsonObject figures(bool reset);

private:
    void onTick();
    void restart();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_measuredSince = 0; // m_clock's time of the start or last reset
    qint64 m_lastTick = 0;
    qint64 m_longestGap = 0;
    qint64 m_gapsOver100 = 0;
    qint64 m_ticks = 0;
    std::array<qint64, kHistogramBounds.size() + 1> m_histogram{};
};
