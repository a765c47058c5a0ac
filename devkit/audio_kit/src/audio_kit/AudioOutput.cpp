/*
 * Keeps the implementation behind the AudioOutput interface: create() returns an AudioOutputImpl
 * as its base class, and the static queries pass on to the endpoint and to the shared reachability
 * object.
 */
#include "audio_kit/AudioOutput.h"

#include "audio_kit/audio_devices/impl/AudioEndpoint.h"
#include "audio_kit/audio_devices/impl/AudioOutputImpl.h"
#include "audio_kit/audio_devices/impl/SoundServerReachability.h"

AudioOutput::AudioOutput(QObject* parent)
    : QObject(parent)
{
}

AudioOutput* AudioOutput::create(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* frameSource,
                                 QObject* parent)
{
    return new audio_kit_impl::AudioOutputImpl(mode, device, frameSource, parent);
}

QList<MediaDeviceInfo> AudioOutput::availableOutputDevices()
{
    // False selects output devices instead of input devices.
    return audio_kit_impl::AudioEndpoint::availableAudioDevices(false);
}

bool AudioOutput::isSoundServerReachable()
{
    return audio_kit_impl::SoundServerReachability::instance().isReachable();
}
