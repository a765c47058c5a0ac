#pragma once

#include <QList>
#include <QTimer>

class TypingIndicator;

// The one 20 ms clock of all typing indicators of the program (GUI thread).
// It ticks on the program's frame boundaries (FrameClock), so every
// indicator shows the same phase and one that was away is right when it
// comes back. Only indicators that are shown are told of a tick, all in one
// turn, so that whatever changed is painted and flushed together; while
// none of them is on screen the timer stops and the event loop sleeps.
class TypingIndicatorClock : public QObject
{
public:
    // Made with the first indicator, gone with the last.
    static TypingIndicatorClock* take();
    static void release();

    // While the clock runs, the tick of its last timeout, so that all the
    // indicators painted in one pass show the same phase; else the time's.
    static int tick();
    // Whether the timer runs at all (false without indicators).
    static bool isTicking() { return s_instance != nullptr && s_instance->m_timer.isActive(); }

    // Shown or hidden; wake(): painted, so maybe back on screen.
    void follow(TypingIndicator* indicator);
    void unfollow(TypingIndicator* indicator);
    void wake();

private:
    TypingIndicatorClock();

    void onTimeout();

    static TypingIndicatorClock* s_instance;
    static int s_users;

    QTimer m_timer;
    int m_tick = 0;
    QList<TypingIndicator*> m_followed;
};
