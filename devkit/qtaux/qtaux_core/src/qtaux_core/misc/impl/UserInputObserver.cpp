/*
 * Derives the time since the last user input from two polled sources, the cursor position and the
 * system's idle time. Each service() call compares both with the values of the previous call, and
 * a sign of activity from either one moves the stored time to now. Input is thus dated by the poll
 * that notices it, not by the moment it happened.
 */
#include "qtaux_core/misc/impl/UserInputObserver.h"

#include "qtaux_core/misc/impl/UserInputProbe.h"
#include "qtaux_core/misc/impl/X11ScreenSaverInfo.h"
#include "qtaux_core/time/WallClock.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

namespace user_input_observer_cpp {

class SystemUserInputProbe : public UserInputProbe
{
public:
    QPoint cursorPos() override
    {
        // QCursor needs a GUI application; without one the null point is returned, which service()
        // takes as no known position.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return QPoint();
        return QCursor::pos();
    }

    bool systemIdleMs(qint64* idleMs) override
    {
        return X11ScreenSaverInfo::instance().query(idleMs, nullptr);
    }
};

} // namespace user_input_observer_cpp

UserInputObserver* UserInputObserver::instance()
{
    using namespace user_input_observer_cpp;
    // Static because the observer keeps a pointer to it without owning it.
    static SystemUserInputProbe probe;
    static UserInputObserver* const observer = new UserInputObserver(&probe, nullptr);
    return observer;
}

UserInputObserver::UserInputObserver(UserInputProbe* probe, QObject* parent)
    : QObject(parent)
    , m_probe(probe)
    , m_lastActivityTime(WallClock::nowMillis())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &UserInputObserver::service);
    m_timer->start();
}

qint64 UserInputObserver::msSinceLastInput() const
{
    // The time starts at construction, so a new observer reports as if input had just arrived.
    return WallClock::nowMillis() - m_lastActivityTime;
}

void UserInputObserver::service()
{
    bool activity = false;
    const QPoint cursorPos = m_probe->cursorPos();
    if (cursorPos != m_lastCursorPos) {
        // A first position (or one after resting on the origin) is only recorded.
        if (!m_lastCursorPos.isNull())
            activity = true;
        m_lastCursorPos = cursorPos;
    }
    qint64 idleMs = 0;
    // Idle times of 4000 and then 300 ms mean input in between; 300 and then 1300 do not. The
    // initial -1 keeps the first reading from counting, and after a failed query the last good
    // value stays for comparison.
    if (m_probe->systemIdleMs(&idleMs)) {
        // The system's idle time drops back when input arrives.
        if (m_lastSystemIdleMs >= 0 && idleMs < m_lastSystemIdleMs)
            activity = true;
        m_lastSystemIdleMs = idleMs;
    }
    if (activity)
        m_lastActivityTime = WallClock::nowMillis();
}
