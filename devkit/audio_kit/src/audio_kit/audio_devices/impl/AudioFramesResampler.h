#pragma once

#include "av_media_kit/AudioFrame.h"

#include <QByteArray>

struct SwrContext;

namespace audio_kit_impl {

class RingBuffer;

// Converts frames of one format into another with libswresample and applies
// the volume (0 to 2, clipped at full scale). Converted audio collects in a
// queue in the output format, taken as 10 ms frames or moved into a ring
// buffer. One thread only. A resampler that failed to set up answers false,
// 0 and null frames; its owner then rebuilds the stream.
class AudioFramesResampler
{
public:
    // Planar input with more channels than this is refused.
    static constexpr int kMaxPlanes = 8;

    AudioFramesResampler(const av_media_kit::AudioFrameFormat& input, const av_media_kit::AudioFrameFormat& output,
                         double volume);
    ~AudioFramesResampler();

    AudioFramesResampler(const AudioFramesResampler&) = delete;
    AudioFramesResampler& operator=(const AudioFramesResampler&) = delete;

    const av_media_kit::AudioFrameFormat& inputFormat() const { return m_input; }
    const av_media_kit::AudioFrameFormat& outputFormat() const { return m_output; }
    double volume() const { return m_volume; }

    bool isInitialized() const;
    // Converts one frame of the input format and queues the result.
    bool resample(const av_media_kit::AudioFrame& frame);
    // The conversion step: a null frame drains what libswresample still holds.
    bool resample(const av_media_kit::AudioFrame& frame, QByteArray* out);
    bool setVolume(double volume);

    int bufferedBytes() const { return int(m_queue.size()); }
    // One 10 ms frame of the output format, or a null frame while less is queued.
    av_media_kit::AudioFrame takeFrame();
    // Moves up to maxBytes queued bytes into the ring; returns how many moved.
    int writeTo(RingBuffer* ring, int maxBytes);

private:
    void applyVolumeOptions();

    av_media_kit::AudioFrameFormat m_input;
    av_media_kit::AudioFrameFormat m_output;
    double m_volume = 1.0;
    SwrContext* m_context = nullptr;
    QByteArray m_queue;
    quint8* m_buffer = nullptr;
    int m_bufferCapacity = 0;
};

} // namespace audio_kit_impl
