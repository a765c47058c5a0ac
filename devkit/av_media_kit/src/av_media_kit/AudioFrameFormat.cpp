/*
 * Converts between durations, frame counts and byte counts for one audio layout, where a frame is
 * one sample for each channel. The byte conversions build on the frame conversions, and all four
 * return 0 unless isValid() holds, which also rules out a zero divisor. Size and name of a sample
 * format come from two separate switches, so a new enum value needs a case in both, and in
 * isPlanar() if it is planar.
 */
#include "av_media_kit/AudioFrameFormat.h"

#include <QDebug>

namespace av_media_kit {

AudioFrameFormat::AudioFrameFormat(SampleFormat sampleFormat, int sampleRate, int channelCount)
    : m_sampleFormat(sampleFormat)
    , m_sampleRate(sampleRate)
    , m_channelCount(channelCount)
{
}

bool AudioFrameFormat::isValid() const
{
    return m_sampleFormat != NoFormat && m_sampleRate > 0 && m_channelCount > 0;
}

bool AudioFrameFormat::isPlanar() const
{
    switch (m_sampleFormat) {
    case UInt8P:
    case Int16P:
    case Int32P:
    case Int64P:
    case FloatP:
    case DoubleP:
        // A planar sample format is not enough: FloatP with a sample rate of 0 gives false.
        return isValid();
    default:
        return false;
    }
}

int AudioFrameFormat::bytesPerSample(SampleFormat sampleFormat)
{
    switch (sampleFormat) {
    case UInt8:
    case UInt8P:
        return 1;
    case Int16:
    case Int16P:
        return 2;
    case Int32:
    case Int32P:
    case Float:
    case FloatP:
        return 4;
    case Int64:
    case Int64P:
    case Double:
    case DoubleP:
        return 8;
    case NoFormat:
        break;
    }
    return 0;
}

int AudioFrameFormat::bytesPerSample() const
{
    return bytesPerSample(m_sampleFormat);
}

int AudioFrameFormat::bytesPerFrame() const
{
    // Not guarded by isValid(): FloatP with 2 channels gives 8 even when the sample rate is 0.
    return bytesPerSample() * m_channelCount;
}

qint64 AudioFrameFormat::framesToMilliseconds(int frames) const
{
    if (!isValid())
        return 0;
    // The cast comes before the multiplication, which would overflow an int from 2147484 frames
    // on. Fractions are cut off.
    return qint64(frames) * 1000 / m_sampleRate;
}

qint64 AudioFrameFormat::bytesToMilliseconds(int bytes) const
{
    if (!isValid())
        return 0;
    // The integer division drops a partial frame at the end: 7 bytes of Int16 stereo count as one
    // frame of 4.
    return framesToMilliseconds(bytes / bytesPerFrame());
}

qint64 AudioFrameFormat::millisecondsToFrames(qint64 ms) const
{
    if (!isValid())
        return 0;
    return ms * m_sampleRate / 1000;
}

qint64 AudioFrameFormat::millisecondsToBytes(qint64 ms) const
{
    if (!isValid())
        return 0;
    return millisecondsToFrames(ms) * bytesPerFrame();
}

QString AudioFrameFormat::sampleFormatName(SampleFormat sampleFormat)
{
    switch (sampleFormat) {
    case UInt8: return QStringLiteral("UInt8");
    case UInt8P: return QStringLiteral("UInt8P");
    case Int16: return QStringLiteral("Int16");
    case Int16P: return QStringLiteral("Int16P");
    case Int32: return QStringLiteral("Int32");
    case Int32P: return QStringLiteral("Int32P");
    case Int64: return QStringLiteral("Int64");
    case Int64P: return QStringLiteral("Int64P");
    case Float: return QStringLiteral("Float");
    case FloatP: return QStringLiteral("FloatP");
    case Double: return QStringLiteral("Double");
    case DoubleP: return QStringLiteral("DoubleP");
    case NoFormat: break;
    }
    return QString();
}

QDebug operator<<(QDebug debug, const AudioFrameFormat& format)
{
    debug << "Sample Format: " << AudioFrameFormat::sampleFormatName(format.sampleFormat())
          << ", Sample Rate: " << format.sampleRate()
          << ", Channel count: " << format.channelCount();
    return debug;
}

} // namespace av_media_kit
