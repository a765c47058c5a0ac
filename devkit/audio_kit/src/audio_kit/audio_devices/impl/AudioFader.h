#pragma once

#include "av_media_kit/AudioFrameFormat.h"

namespace audio_kit_impl {

// Removes clicks: the first buffer of a stream (and the first after the
// queue ran dry) rises from silence, the buffer that empties the queue
// falls to silence. A ramp spans the whole buffer, but never more than
// kLongestRampMs: a stream with long buffers fades as quickly as one with
// short buffers (its start and its end sound the same). Works in place on
// interleaved Int16, Int32, Float or Double samples. Used by the audio
// thread alone.
class AudioFader
{
public:
    static constexpr int kLongestRampMs = 40;

    explicit AudioFader(const av_media_kit::AudioFrameFormat& format);

    void process(char* buffer, int bytes, bool ringEmpty);

    bool isFadeInPending() const { return m_fadeInPending; }

private:
    void applyRamp(char* buffer, int frames, double startGain, double step) const;

    av_media_kit::AudioFrameFormat m_format;
    bool m_fadeInPending = true;
};

} // namespace audio_kit_impl
