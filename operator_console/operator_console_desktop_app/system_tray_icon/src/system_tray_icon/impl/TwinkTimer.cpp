#include "system_tray_icon/impl/TwinkTimer.h"

#include <QTimer>

namespace system_tray_icon_impl {

TwinkTimer* TwinkTimer::instance()
{
    static TwinkTimer timer;
    return &timer;
}

TwinkTimer::TwinkTimer()
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TwinkTimer::onService);
    timer->setInterval(300);
    timer->start();
}

void TwinkTimer::onService()
{
    m_phase = !m_phase;
    emit timeout();
}

} // namespace system_tray_icon_impl
