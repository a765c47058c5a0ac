#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QTimer>

// Measures how long the thread's event loop goes without a turn: a short
// timer ticks on the loop, and the longest time between two ticks is the
// longest stall (a handler that runs for 300 ms shows as a gap of about
// 300 ms). It starts with its first figures asked for.
class EventLoopGapWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTickMillis = 5;

    explicit EventLoopGapWatcher(QObject *parent);

    // {"longestGapMs":..,"gapsOver100Ms":..,"ticks":..,"measuredMs":..,"tickMs":..}
    // since the start or the last reset; reset starts a new measurement
    // after reading these.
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
};
