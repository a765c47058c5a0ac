#pragma once

#include <QObject>
#include <QString>

// A deadline that its owner polls: it knows when it was last (re)started and
// how long it runs, optionally moved earlier or later by a random spread (the
// dispersion), and answers how much time remains. It owns no timer.
class Timeout : public QObject
{
    Q_OBJECT

public:
    // The countdown starts at construction.
    explicit Timeout(qint64 timeoutMillis = 0, float dispersion = 0, QObject* parent = nullptr);

    // A negative timeout or a dispersion outside [0, 1] is logged and
    // replaced by 0. Restarts the deadline.
    void setTimeoutMillis(qint64 timeoutMillis, float dispersion);
    void setTimeoutSeconds(int seconds, float dispersion);
    void setTimeoutMinutes(int minutes, float dispersion);

    qint64 timeoutMillis() const { return m_timeoutMillis; }
    float dispersion() const { return m_dispersion; }

    // Draws a new random offset and starts again from now.
    void restart();

    // The deadline minus now; negative once it has passed.
    qint64 remainingMillis() const;

    // Moves the start so that remainingMillis() reads ms - 1 at once; 0 or 1
    // makes the deadline expired at once.
    void setRemainingMillis(qint64 ms);

    bool isExpired() const { return remainingMillis() < 1; }

    QString toString() const;

private:
    qint64 m_timeoutMillis = 0;
    float m_dispersion = 0;
    qint64 m_startupTimeMillis = 0;
    qint64 m_dispersionDeltaMillis = 0;
};
