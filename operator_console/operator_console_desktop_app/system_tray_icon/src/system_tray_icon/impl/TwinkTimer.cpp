/*
 * Runs the blink clock on demand: connecting a slot to timeout starts the QTimer through
 * connectNotify, and a tick that finds no listener left stops it, so after the last disconnect the
 * clock may tick once more.
 */
#include "system_tray_icon/impl/TwinkTimer.h"

#include <QMetaMethod>
#include <QTimer>

namespace system_tray_icon_impl {

TwinkTimer* TwinkTimer::instance()
{
    static TwinkTimer timer;
    return &timer;
}

TwinkTimer::TwinkTimer()
    : m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &TwinkTimer::onService);
    m_timer->setInterval(300);
}

bool TwinkTimer::isRunning() const
{
    return m_timer->isActive();
}

void TwinkTimer::connectNotify(const QMetaMethod& signal)
{
    // connectNotify is called for other signals too, such as destroyed; the isActive check keeps a
    // second listener from restarting the running interval.
    if (signal == QMetaMethod::fromSignal(&TwinkTimer::timeout) && !m_timer->isActive())
        m_timer->start();
}

void TwinkTimer::onService()
{
    // Flipped before the signal, so the slots draw with the new phase.
    m_phase = !m_phase;
    emit timeout();
    // The last icon stopped listening (or went): no more ticks until one
    // listens again.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TwinkTimer::timeout)))
        m_timer->stop();
}

} // namespace system_tray_icon_impl
