/*
 * Wraps a libswresample context that changes rate, sample format and channel count, with the
 * volume applied as a mixing option of that context. A frame passes through the two-argument
 * resample() into a scratch buffer, is copied out, and the one-argument form appends it to the
 * queue that takeFrame() and writeTo() empty from the front. setVolume() also feeds the queue,
 * since it drains the context before restarting it. Methods that convert or hand out audio check
 * isInitialized() first, which is how a failed constructor shows.
 */
#include "audio_kit/audio_devices/impl/AudioFramesResampler.h"

#include "audio_kit/audio_devices/impl/RingBuffer.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace audio_frames_resampler_cpp {

    AVSampleFormat toAvSampleFormat(AudioFrameFormat::SampleFormat format)
    {
        switch (format) {
        case AudioFrameFormat::UInt8: return AV_SAMPLE_FMT_U8;
        case AudioFrameFormat::UInt8P: return AV_SAMPLE_FMT_U8P;
        case AudioFrameFormat::Int16: return AV_SAMPLE_FMT_S16;
        case AudioFrameFormat::Int16P: return AV_SAMPLE_FMT_S16P;
        case AudioFrameFormat::Int32: return AV_SAMPLE_FMT_S32;
        case AudioFrameFormat::Int32P: return AV_SAMPLE_FMT_S32P;
        case AudioFrameFormat::Int64: return AV_SAMPLE_FMT_S64;
        case AudioFrameFormat::Int64P: return AV_SAMPLE_FMT_S64P;
        case AudioFrameFormat::Float: return AV_SAMPLE_FMT_FLT;
        case AudioFrameFormat::FloatP: return AV_SAMPLE_FMT_FLTP;
        case AudioFrameFormat::Double: return AV_SAMPLE_FMT_DBL;
        case AudioFrameFormat::DoubleP: return AV_SAMPLE_FMT_DBLP;
        // libswresample has no match for other formats, so setting up a context with this value
        // fails.
        default: return AV_SAMPLE_FMT_NONE;
        }
    }

} // namespace audio_frames_resampler_cpp

AudioFramesResampler::AudioFramesResampler(const AudioFrameFormat& input, const AudioFrameFormat& output,
                                           double volume)
    : m_input(input)
    , m_output(output)
{
    using namespace audio_frames_resampler_cpp;
    if (!input.isValid() || !output.isValid()) {
        qWarning() << "Audio frame formats are not valid, input:" << input << ", output:" << output;
        return;
    }
    // The conversion step hands libswresample a single output plane, which holds only interleaved
    // samples.
    if (output.isPlanar()) {
        qCritical() << "Conversions to planar formats are not supported";
        return;
    }
    AVChannelLayout outLayout;
    AVChannelLayout inLayout;
    av_channel_layout_default(&outLayout, output.channelCount());
    av_channel_layout_default(&inLayout, input.channelCount());
    const int allocated = swr_alloc_set_opts2(&m_context, &outLayout, toAvSampleFormat(output.sampleFormat()),
                                              output.sampleRate(), &inLayout, toAvSampleFormat(input.sampleFormat()),
                                              input.sampleRate(), 0, nullptr);
    av_channel_layout_uninit(&outLayout);
    av_channel_layout_uninit(&inLayout);
    if (allocated != 0) {
        qCritical() << "Failed to call swr_alloc_set_opts2, error:" << -allocated;
        // swr_free() also sets the pointer to null, which isInitialized() and setVolume() test.
        swr_free(&m_context);
        return;
    }
    // The volume goes in before swr_init(), because libswresample builds its mixing matrix from
    // the options at that point.
    setVolume(volume);
    // When this fails the context stays allocated but isInitialized() answers false, so nothing is
    // converted.
    const int initialised = swr_init(m_context);
    if (initialised != 0)
        qCritical() << "Failed to call swr_init, error:" << -initialised;
}

AudioFramesResampler::~AudioFramesResampler()
{
    av_free(m_buffer);
    swr_free(&m_context);
}

bool AudioFramesResampler::isInitialized() const
{
    // The null check comes first because swr_is_initialized() reads through the pointer.
    return m_context != nullptr && swr_is_initialized(m_context) > 0;
}

// A null frame leaves input null and inputFrames 0, which tells swr_convert() to flush. The caller
// has to make sure that a frame which is not null has the input format, as this form does not
// compare them.
bool AudioFramesResampler::resample(const AudioFrame& frame, QByteArray* out)
{
    if (!isInitialized())
        return false;
    const quint8* planes[kMaxPlanes] = {};
    int inputFrames = 0;
    const quint8** input = nullptr;
    if (!frame.isNull()) {
        const QByteArray& data = frame.data();
        const auto* bytes = reinterpret_cast<const quint8*>(data.constData());
        if (m_input.isPlanar()) {
            const int channels = m_input.channelCount();
            if (channels > kMaxPlanes) {
                qCritical() << "Planar input with more than" << kMaxPlanes << "channels is not supported:" << m_input;
                return false;
            }
            // Planes lie one after another in the data: with 2 channels and 4096 bytes, plane 1
            // starts at byte 2048.
            const qsizetype planeBytes = data.size() / channels;
            for (int i = 0; i < channels; ++i)
                planes[i] = bytes + i * planeBytes;
        } else {
            planes[0] = bytes;
        }
        input = planes;
        inputFrames = int(data.size() / m_input.bytesPerFrame());
        if (std::abs(m_volume) <= 1e-12) {
            m_queue.append(QByteArray(qsizetype(inputFrames) * m_output.bytesPerFrame(), '\0'));
            return true;
        }
    }
    int outputFrames = 0;
    if (input != nullptr) {
        // An upper bound that includes samples the context held back from earlier calls, so the
        // output of this call fits in one go.
        outputFrames = swr_get_out_samples(m_context, inputFrames);
        if (outputFrames < 0) {
            qCritical() << "Failed to call swr_get_out_samples, error:" << -outputFrames;
            return false;
        }
    }
    // A flush has no input to estimate from, so it fetches up to 512 frames a call; setVolume()
    // repeats it until nothing comes.
    if (outputFrames == 0)
        outputFrames = 512;
    const qint64 needed = qint64(outputFrames) * m_output.bytesPerFrame();
    // The margin leaves room for the 512 spare bytes added to the capacity below, which is an int.
    if (needed > std::numeric_limits<int>::max() - 512) {
        qCritical() << "Failed to resample AudioFrame, the output of" << needed << "bytes is too large:" << m_input
                    << m_output;
        return false;
    }
    // The scratch buffer only grows. Its old contents are not needed, so it is freed and allocated
    // anew instead of being copied.
    if (m_bufferCapacity < needed) {
        av_free(m_buffer);
        m_bufferCapacity = int(needed) + 512;
        m_buffer = static_cast<quint8*>(av_malloc(size_t(m_bufferCapacity)));
        if (m_buffer == nullptr) {
            // With the capacity back at 0, the next call tries to allocate again instead of
            // writing through a null pointer.
            m_bufferCapacity = 0;
            qCritical() << "Failed to resample AudioFrame, no memory for" << needed << "bytes";
            return false;
        }
    }
    quint8* outPlanes[1] = {m_buffer};
    // Returns the frames really written, which may be fewer than outputFrames, or even 0 while the
    // filter fills up. Only that many are copied out.
    const int converted = swr_convert(m_context, outPlanes, outputFrames, input, inputFrames);
    if (converted < 0) {
        qCritical() << "Failed to call swr_convert, error:" << -converted;
        return false;
    }
    *out = QByteArray(reinterpret_cast<const char*>(m_buffer), qsizetype(converted) * m_output.bytesPerFrame());
    return true;
}

// Null frames are refused here because the conversion step would take one as a request to drain
// the context. A frame of another format would have its bytes misread.
bool AudioFramesResampler::resample(const AudioFrame& frame)
{
    if (frame.isNull()) {
        qCritical() << "Failed to resample AudioFrame, AudioFrame is NULL";
        return false;
    }
    if (frame.format() != m_input) {
        qCritical() << "Failed to resample AudioFrame, AudioFrameFormat mismatch:" << m_input << frame.format();
        return false;
    }
    QByteArray converted;
    if (!resample(frame, &converted))
        return false;
    m_queue.append(converted);
    return true;
}

// Changes the volume of audio converted from now on; what is already queued keeps the old one. On
// a running context the order is drain, close, set options, initialise, since the new volume takes
// effect only in swr_init().
bool AudioFramesResampler::setVolume(double volume)
{
    if (m_context == nullptr)
        return false;
    // qFuzzyCompare() is of no use when one value is 0, so both are shifted by 1.
    if (qFuzzyCompare(m_volume + 1, volume + 1))
        return true;
    m_volume = std::clamp(volume, 0.0, 2.0);
    // False when the constructor calls this: there is nothing to drain then, and the constructor
    // initialises the context itself.
    const bool wasInitialized = isInitialized();
    if (wasInitialized) {
        // What libswresample holds back is kept; the filter starts afresh.
        for (;;) {
            // The context still has the old options here, so the drained tail is converted at the
            // old volume and joins the queue before any newer audio.
            QByteArray drained;
            if (!resample(AudioFrame(), &drained) || drained.isEmpty())
                break;
            m_queue.append(drained);
        }
        swr_close(m_context);
    }
    applyVolumeOptions();
    if (wasInitialized)
        return swr_init(m_context) == 0;
    return true;
}

void AudioFramesResampler::applyVolumeOptions()
{
    if (av_opt_set_double(m_context, "rematrix_volume", m_volume, 0) < 0)
        qWarning() << "Failed to set volume on SwrContext";
    if (av_opt_set_double(m_context, "rematrix_maxval", 1.0, 0) < 0)
        qWarning() << "Failed to setup volume clipping";
}

AudioFrame AudioFramesResampler::takeFrame()
{
    if (!isInitialized())
        return AudioFrame();
    // At 48000 Hz a chunk is 480 frames, which for stereo Int16 makes 1920 bytes. A shorter
    // remainder stays queued until more audio arrives.
    const int chunkFrames = int(m_output.sampleRate() * 0.01);
    const qsizetype chunkBytes = qsizetype(chunkFrames) * m_output.bytesPerFrame();
    // Below 100 frames a second a 10 ms chunk is empty: nothing to hand on.
    if (chunkBytes <= 0 || m_queue.size() < chunkBytes)
        return AudioFrame();
    AudioFrame frame(m_output, m_queue.left(chunkBytes));
    m_queue.remove(0, chunkBytes);
    return frame;
}

int AudioFramesResampler::writeTo(RingBuffer* ring, int maxBytes)
{
    if (!isInitialized())
        return 0;
    const int n = std::min(int(m_queue.size()), maxBytes);
    if (n <= 0)
        return 0;
    // The ring may take less than n when it is nearly full. Only what it took leaves the queue, so
    // the rest goes first next time.
    const int written = ring->write(m_queue.constData(), n);
    m_queue.remove(0, written);
    return written;
}

} // namespace audio_kit_impl
