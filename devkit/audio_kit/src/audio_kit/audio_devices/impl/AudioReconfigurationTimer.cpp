/*
 * Wraps a single-shot QTimer, owned as a child, whose timeout is passed on together with the
 * stored running flag.
 */
#include "audio_kit/audio_devices/impl/AudioReconfigurationTimer.h"

#include <QTimer>

namespace audio_kit_impl {

AudioReconfigurationTimer::AudioReconfigurationTimer(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("audioReconfigurationTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(kIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &AudioReconfigurationTimer::onTimeout);
}

void AudioReconfigurationTimer::start()
{
    m_timer->start();
}

void AudioReconfigurationTimer::stop()
{
    m_timer->stop();
}

bool AudioReconfigurationTimer::isActive() const
{
    return m_timer->isActive();
}

void AudioReconfigurationTimer::onTimeout()
{
    // The flag is read when the timer fires, so a setRunning() made after start() still counts.
    emit timeout(m_isRunning);
}

} // namespace audio_kit_impl
