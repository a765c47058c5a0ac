/*
 * Keeps a monitor registered with the process-wide notifier from construction to destruction, so
 * signals are emitted on it only while it exists.
 */
#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"

#include "audio_kit/audio_devices_monitor/impl/AudioDevicesNotifier.h"

AudioDevicesMonitor::AudioDevicesMonitor(QObject* parent)
    : QObject(parent)
{
    audio_devices_monitor_impl::AudioDevicesNotifier::instance().addMonitor(this);
}

AudioDevicesMonitor::~AudioDevicesMonitor()
{
    audio_devices_monitor_impl::AudioDevicesNotifier::instance().removeMonitor(this);
}
