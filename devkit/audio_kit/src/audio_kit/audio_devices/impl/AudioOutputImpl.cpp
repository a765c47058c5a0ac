/*
 * Adapts an audio endpoint to the AudioOutput interface by passing each call straight on. The
 * constructor creates the endpoint as a child object, so Qt deletes it with this one, and the
 * pointer stays valid for every call.
 */
#include "audio_kit/audio_devices/impl/AudioOutputImpl.h"

#include "audio_kit/audio_devices/impl/AudioEndpoint.h"

namespace audio_kit_impl {

AudioOutputImpl::AudioOutputImpl(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* frameSource,
                                 QObject* parent)
    : AudioOutput(parent)
    , m_endpoint(new AudioEndpoint(mode, device, frameSource, this))
{
    // Connects signal to signal, so listeners of the output need not know the endpoint.
    connect(m_endpoint, &AudioEndpoint::playedOut, this, &AudioOutput::playedOut);
}

const MediaDeviceInfo& AudioOutputImpl::device() const
{
    return m_endpoint->device();
}

void AudioOutputImpl::start()
{
    m_endpoint->start();
}

void AudioOutputImpl::stop()
{
    // Stopping only pauses the endpoint, which is kept for a later start().
    m_endpoint->pause();
}

double AudioOutputImpl::volume() const
{
    return m_endpoint->volume();
}

void AudioOutputImpl::setVolume(double volume)
{
    m_endpoint->setVolume(volume);
}

qint64 AudioOutputImpl::delayMs() const
{
    return m_endpoint->delayMs();
}

} // namespace audio_kit_impl
