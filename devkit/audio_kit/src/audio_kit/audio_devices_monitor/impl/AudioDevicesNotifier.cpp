/*
 * Fans device notifications out to the registered monitors as signals, emitted in the calling
 * thread with m_lock held; adding a monitor also has the backend watch devices.
 */
#include "audio_kit/audio_devices_monitor/impl/AudioDevicesNotifier.h"

#include "audio_kit/audio_devices/impl/AudioBackend.h"
#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"

#include <QMutexLocker>

namespace audio_devices_monitor_impl {

AudioDevicesNotifier& AudioDevicesNotifier::instance()
{
    static AudioDevicesNotifier notifier;
    return notifier;
}

void AudioDevicesNotifier::addMonitor(AudioDevicesMonitor* monitor)
{
    {
        QMutexLocker locker(&m_lock);
        if (!m_monitors.contains(monitor))
            m_monitors.append(monitor);
    }
    // Called after m_lock is released, so a notification thread waiting for that lock cannot hold
    // up the backend here.
    audio_kit_impl::AudioBackend::instance()->watchDevices();
}

void AudioDevicesNotifier::removeMonitor(AudioDevicesMonitor* monitor)
{
    QMutexLocker locker(&m_lock);
    m_monitors.removeAll(monitor);
}

void AudioDevicesNotifier::notifyDevicesChanged()
{
    QMutexLocker locker(&m_lock);
    // Indexed with the size read anew, since a directly connected receiver may change the list
    // during the emit.
    for (qsizetype i = 0; i < m_monitors.size(); ++i)
        emit m_monitors.at(i)->availableAudioDevicesChanged();
}

void AudioDevicesNotifier::notifyDefaultDeviceChanged(bool isInput)
{
    QMutexLocker locker(&m_lock);
    for (qsizetype i = 0; i < m_monitors.size(); ++i)
        emit m_monitors.at(i)->systemDefaultAudioDeviceChanged(isInput);
}

} // namespace audio_devices_monitor_impl
