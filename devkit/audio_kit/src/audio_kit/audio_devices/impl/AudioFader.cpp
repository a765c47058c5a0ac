/*
 * Scales raw samples by a gain that changes from frame to frame. While a rise is pending,
 * process() ramps the start of the buffer up; otherwise, when the ring is empty, it ramps the end
 * down and marks the next buffer for a rise. That flag carries over between calls, so buffers must
 * come in playing order.
 */
#include "audio_kit/audio_devices/impl/AudioFader.h"

#include <algorithm>
#include <cstring>

using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace audio_fader_cpp {

    template <typename Sample>
    void scaleFrames(char* buffer, int frames, int channels, double gain, double step)
    {
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                // The samples are copied out and back with memcpy, so the buffer need not be
                // aligned for Sample.
                char* at = buffer + (qsizetype(frame) * channels + channel) * qsizetype(sizeof(Sample));
                Sample sample;
                std::memcpy(&sample, at, sizeof(Sample));
                sample = static_cast<Sample>(sample * gain);
                std::memcpy(at, &sample, sizeof(Sample));
            }
            // The gain moves once per frame, so all channels of a frame get the same one. Over 4
            // frames a rise uses 0, 0.25, 0.5, 0.75 and a fall 1, 0.75, 0.5, 0.25.
            gain += step;
        }
    }

} // namespace audio_fader_cpp

AudioFader::AudioFader(const AudioFrameFormat& format)
    : m_format(format)
{
}

void AudioFader::process(char* buffer, int bytes, bool ringEmpty)
{
    const int bytesPerFrame = m_format.bytesPerFrame();
    if (bytes <= 0 || bytesPerFrame <= 0)
        return;
    const int frames = bytes / bytesPerFrame;
    if (frames == 0)
        return;
    // At 48000 Hz this is 1920 frames; the product is taken in 64 bits so that high rates do not
    // overflow.
    const int longestRamp = int(qint64(m_format.sampleRate()) * kLongestRampMs / 1000);
    const int rampFrames = longestRamp > 0 ? std::min(frames, longestRamp) : frames;
    const double step = 1.0 / rampFrames;
    if (m_fadeInPending) {
        applyRamp(buffer, rampFrames, 0.0, step);
        m_fadeInPending = false;
    } else if (ringEmpty) {
        // The last frames fall; those before them play as they are.
        applyRamp(buffer + qsizetype(frames - rampFrames) * bytesPerFrame, rampFrames, 1.0, -step);
        m_fadeInPending = true;
    }
}

void AudioFader::applyRamp(char* buffer, int frames, double startGain, double step) const
{
    using namespace audio_fader_cpp;
    const int channels = m_format.channelCount();
    switch (m_format.sampleFormat()) {
    case AudioFrameFormat::Int16:
        scaleFrames<qint16>(buffer, frames, channels, startGain, step);
        break;
    case AudioFrameFormat::Int32:
        scaleFrames<qint32>(buffer, frames, channels, startGain, step);
        break;
    case AudioFrameFormat::Float:
        scaleFrames<float>(buffer, frames, channels, startGain, step);
        break;
    case AudioFrameFormat::Double:
        scaleFrames<double>(buffer, frames, channels, startGain, step);
        break;
    // Samples of other formats pass through unchanged.
    default:
        break;
    }
}

} // namespace audio_kit_impl
