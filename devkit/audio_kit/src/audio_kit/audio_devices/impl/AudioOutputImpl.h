#pragma once

#include "audio_kit/AudioOutput.h"

namespace audio_kit_impl {

class AudioEndpoint;

// An AudioOutput over one output endpoint, which it owns as a child.
class AudioOutputImpl : public AudioOutput
{
    Q_OBJECT

public:
    AudioOutputImpl(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* frameSource,
                    QObject* parent);

    const MediaDeviceInfo& device() const override;
    void start() override;
    void stop() override;
    double volume() const override;
    void setVolume(double volume) override;
    qint64 delayMs() const override;

    AudioEndpoint* endpoint() const { return m_endpoint; }

private:
    AudioEndpoint* m_endpoint;
};

} // namespace audio_kit_impl
