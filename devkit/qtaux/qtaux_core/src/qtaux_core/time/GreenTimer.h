#pragma once

#include <QObject>

namespace green_timer_impl {
class GreenTimerContext;
}

// A timer with the surface of a simple Qt timer that holds no timer of the
// operating system: all GreenTimers of a thread are served by one 50 ms master
// timer of that thread, so each fires on the master tick nearest to its
// nominal time. A GreenTimer stays in the thread that made it.
class GreenTimer : public QObject
{
    Q_OBJECT

public:
    explicit GreenTimer(QObject* parent);
    ~GreenTimer() override;

    // Used by the next arming; an armed timer keeps its deadline.
    void setInterval(qint64 ms) { m_interval = ms; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }

    // Arms the timer (again) with the interval, counted from now.
    void start();
    void start(qint64 ms);
    void stop();
    bool isActive() const;

    // The deadline minus now, or -1 when not armed. Deadlines lie half a tick
    // before the nominal moment: 975 right after start(1000).
    qint64 remainingTime() const;

    // Calls functor once after msec, through a timer owned by context that
    // deletes itself after firing; nothing runs when context goes first.
    template <typename Receiver, typename Functor>
    static void singleShot(int msec, Receiver* context, Functor functor)
    {
        auto* timer = new GreenTimer(context);
        connect(timer, &GreenTimer::timeout, context, functor);
        connect(timer, &GreenTimer::timeout, timer, &QObject::deleteLater);
        timer->setInterval(msec);
        timer->setSingleShot(true);
        timer->start();
    }

    bool event(QEvent* event) override;

signals:
    void timeout();

private:
    friend class green_timer_impl::GreenTimerContext;

    void fire();

    qint64 m_interval = 0;
    bool m_singleShot = false;
};
