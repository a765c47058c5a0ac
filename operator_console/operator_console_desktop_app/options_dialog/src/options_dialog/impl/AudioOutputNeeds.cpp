/*
 * Gives the options page its sound output services and lets another implementation take their
 * place. The built-in implementation forwards to the audio library and to the profile's sound
 * player. The choice is made at each instance call, so a pointer kept by a caller doesn't follow a
 * later setInstance.
 */
#include "options_dialog/impl/AudioOutputNeeds.h"

#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"
#include "audio_kit/AudioOutput.h"
#include "config/EventConfig.h"
#include "notification_sounds/NotificationSoundPlayer.h"

namespace options_dialog_impl {

namespace audio_output_needs_cpp {

    // The program's sound output: the sound system's devices and the profile's
    // notification sound player.
    class SystemAudioOutput : public AudioOutputNeeds
    {
    public:
        QList<MediaDeviceInfo> availableOutputDevices() const override { return AudioOutput::availableOutputDevices(); }

        AudioDevicesWatcher* createDevicesWatcher(QObject* parent) override
        {
            auto* watcher = new AudioDevicesWatcher(parent);
            // The monitor is a child of the watcher, so deleting the watcher ends the monitoring
            // with it.
            auto* monitor = new AudioDevicesMonitor(watcher);
            // Passed on from the sound system's thread; the page queues it.
            QObject::connect(monitor, &AudioDevicesMonitor::availableAudioDevicesChanged, watcher,
                             &AudioDevicesWatcher::availableAudioDevicesChanged, Qt::DirectConnection);
            return watcher;
        }

        bool isSoundServerReachable() const override { return AudioOutput::isSoundServerReachable(); }

        bool playTest(Profile* profile, const MediaDeviceInfo& device, const EventConfig& config) override
        {
            return NotificationSoundPlayer::instance(profile)->playTest(device, config);
        }
    };

    // Returned by reference so that setInstance writes the same static that instance reads; null
    // selects the built-in implementation.
    AudioOutputNeeds*& installed()
    {
        static AudioOutputNeeds* needs = nullptr;
        return needs;
    }

} // namespace audio_output_needs_cpp

AudioOutputNeeds* AudioOutputNeeds::instance()
{
    static audio_output_needs_cpp::SystemAudioOutput builtIn;
    AudioOutputNeeds* needs = audio_output_needs_cpp::installed();
    return needs ? needs : &builtIn;
}

void AudioOutputNeeds::setInstance(AudioOutputNeeds* needs)
{
    audio_output_needs_cpp::installed() = needs;
}

} // namespace options_dialog_impl
