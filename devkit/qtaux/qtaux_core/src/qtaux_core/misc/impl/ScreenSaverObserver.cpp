/*
 * Turns the polled X11 screen-saver state into start and stop signals: a timer compares each fresh
 * answer with the stored one and signals only a difference. The timer needs a running event loop
 * in the thread that first calls instance().
 */
#include "qtaux_core/misc/impl/ScreenSaverObserver.h"

#include "qtaux_core/misc/impl/X11ScreenSaverInfo.h"

#include <QTimer>

ScreenSaverObserver* ScreenSaverObserver::instance()
{
    static ScreenSaverObserver* const observer = new ScreenSaverObserver;
    return observer;
}

ScreenSaverObserver::ScreenSaverObserver()
    : m_isScreenSaverRunning(queryScreenSaverRunning())
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &ScreenSaverObserver::checkScreenSaverRunning);
    m_timer->start(1000);
}

bool ScreenSaverObserver::queryScreenSaverRunning()
{
    bool running = false;
    // A failed query leaves false, so an unknown state counts as not running.
    X11ScreenSaverInfo::instance().query(nullptr, &running);
    return running;
}

void ScreenSaverObserver::checkScreenSaverRunning()
{
    const bool running = queryScreenSaverRunning();
    if (running == m_isScreenSaverRunning)
        return;
    // Stored before the signal, so that slots asking isScreenSaverRunning() get the new state.
    m_isScreenSaverRunning = running;
    if (running)
        emit screenSaverStarted();
    else
        emit screenSaverStopped();
}
