/*
 * Holds a block of audio samples with its format and works out a display-style loudness from 0 to
 * 1 on demand. The first peakLevel() call scans the whole buffer, scales the peak by the format's
 * full scale and maps it logarithmically. The result is kept in the frame, so later calls skip the
 * scan.
 */
#include "av_media_kit/AudioFrame.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace av_media_kit {

namespace audio_frame_cpp {

    // Marks an empty cache; a computed level lies within 0 to 1, so it can't collide with
    // infinity.
    constexpr double NotComputed = std::numeric_limits<double>::infinity();

    template <typename Sample>
    double peakOf(const QByteArray& data)
    {
        // Integer division leaves out an incomplete sample at the end; empty data gives a peak of
        // 0.
        const qsizetype count = data.size() / qsizetype(sizeof(Sample));
        double peak = 0.0;
        for (qsizetype i = 0; i < count; ++i) {
            Sample sample;
            // Copied bytewise because the buffer needn't be aligned for Sample.
            std::memcpy(&sample, data.constData() + i * sizeof(Sample), sizeof(Sample));
            peak = std::max(peak, double(sample));
        }
        return peak;
    }

    // The largest sample value and the format's full scale; false for no format.
    bool peakAndFullScale(AudioFrameFormat::SampleFormat format, const QByteArray& data, double* peak, double* fullScale)
    {
        using F = AudioFrameFormat;
        // Planar and packed variants share a case, since the peak spans all channels whatever
        // their order.
        switch (format) {
        case F::UInt8:
        case F::UInt8P:
            *peak = peakOf<quint8>(data);
            *fullScale = 255.0;
            return true;
        case F::Int16:
        case F::Int16P:
            *peak = peakOf<qint16>(data);
            *fullScale = 32767.0;
            return true;
        case F::Int32:
        case F::Int32P:
            *peak = peakOf<qint32>(data);
            *fullScale = 2147483647.0;
            return true;
        case F::Int64:
        case F::Int64P:
            *peak = peakOf<qint64>(data);
            *fullScale = 9223372036854775808.0;
            return true;
        case F::Float:
        case F::FloatP:
            *peak = peakOf<float>(data);
            *fullScale = 1.0;
            return true;
        case F::Double:
        case F::DoubleP:
            *peak = peakOf<double>(data);
            *fullScale = 1.0;
            return true;
        case F::NoFormat:
            break;
        }
        return false;
    }

} // namespace audio_frame_cpp

AudioFrame::AudioFrame()
    : m_isNull(true)
    , m_peakLevel(audio_frame_cpp::NotComputed)
{
}

AudioFrame::AudioFrame(const AudioFrameFormat& format, const QByteArray& data)
    : m_isNull(false)
    , m_format(format)
    , m_data(data)
    , m_peakLevel(audio_frame_cpp::NotComputed)
{
}

double AudioFrame::peakLevel() const
{
    using namespace audio_frame_cpp;
    if (m_isNull)
        return 0.0;
    if (m_peakLevel == NotComputed) {
        double peak = 0.0;
        double fullScale = 1.0;
        if (!peakAndFullScale(m_format.sampleFormat(), m_data, &peak, &fullScale))
            return 0.0;
        // Float samples may exceed full scale, so the ratio is capped at 1.
        const double ratio = std::clamp(peak / fullScale, 0.0, 1.0);
        // Ratio 0 gives log10(0.1) = -1, so level 0; ratio 1 gives log10(10) = 1, so level 1;
        // ratio 0.1 already gives about 0.52.
        m_peakLevel = (std::log10(ratio * 9.9 + 0.1) + 1.0) / 2.0;
    }
    return m_peakLevel;
}

} // namespace av_media_kit
