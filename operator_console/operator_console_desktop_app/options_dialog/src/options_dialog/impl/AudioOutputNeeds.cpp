#include "options_dialog/impl/AudioOutputNeeds.h"

#include "config/EventConfig.h"

#include <QDebug>

namespace options_dialog_impl {

namespace audio_output_needs_cpp {

// The program's stand-in until a sound output is installed.
class NoAudioOutput : public AudioOutputNeeds
{
public:
    QList<MediaDeviceInfo> availableOutputDevices() const override { return {MediaDeviceInfo()}; }

    AudioDevicesWatcher* createDevicesWatcher(QObject* parent) override { return new AudioDevicesWatcher(parent); }

    void playTest(Profile*, const MediaDeviceInfo& device, const EventConfig& config) override
    {
        qInfo().noquote() << "No sound output for the test of soundId=" << config.soundId()
                          << "on" << device.displayName();
    }
};

AudioOutputNeeds*& installed()
{
    static AudioOutputNeeds* needs = nullptr;
    return needs;
}

} // namespace audio_output_needs_cpp

AudioOutputNeeds* AudioOutputNeeds::instance()
{
    static audio_output_needs_cpp::NoAudioOutput builtIn;
    AudioOutputNeeds* needs = audio_output_needs_cpp::installed();
    return needs ? needs : &builtIn;
}

void AudioOutputNeeds::setInstance(AudioOutputNeeds* needs)
{
    audio_output_needs_cpp::installed() = needs;
}

} // namespace options_dialog_impl
