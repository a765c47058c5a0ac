#pragma once

#include <QList>
#include <QRecursiveMutex>

class AudioDevicesMonitor;

namespace audio_devices_monitor_impl {

// The one process-wide listener: the sound system's device notifications
// come in here (from its own thread) and go out to every registered
// monitor, under one recursive lock, so a monitor is never destroyed while
// a signal is emitted on it and a directly connected receiver may register
// or unregister monitors.
class AudioDevicesNotifier
{
public:
    static AudioDevicesNotifier& instance();

    void addMonitor(AudioDevicesMonitor* monitor);
    void removeMonitor(AudioDevicesMonitor* monitor);

    // A device was added, removed or changed.
    void notifyDevicesChanged();
    // The default device of a direction changed.
    void notifyDefaultDeviceChanged(bool isInput);

private:
    AudioDevicesNotifier() = default;

    QRecursiveMutex m_lock;
    QList<AudioDevicesMonitor*> m_monitors;
};

} // namespace audio_devices_monitor_impl
