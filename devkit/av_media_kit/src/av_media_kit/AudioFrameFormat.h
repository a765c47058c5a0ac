#pragma once

#include <QString>

class QDebug;

namespace av_media_kit {

// How audio samples are laid out: sample format, frames per second and
// channels. The default value (all zero) is not valid.
class AudioFrameFormat
{
public:
    // "P" marks a planar layout (one block per channel).
    enum SampleFormat : quint8
    {
        NoFormat = 0,
        UInt8 = 1,
        UInt8P = 2,
        Int16 = 3,
        Int16P = 4,
        Int32 = 5,
        Int32P = 6,
        Int64 = 7,
        Int64P = 8,
        Float = 9,
        FloatP = 10,
        Double = 11,
        DoubleP = 12,
    };

    AudioFrameFormat() = default;
    AudioFrameFormat(SampleFormat sampleFormat, int sampleRate, int channelCount);

    SampleFormat sampleFormat() const { return m_sampleFormat; }
    int sampleRate() const { return m_sampleRate; }
    int channelCount() const { return m_channelCount; }

    bool isValid() const;
    bool isPlanar() const;
    int bytesPerSample() const;
    int bytesPerFrame() const;

    // Durations and sizes; all 0 for a format that is not valid.
    qint64 framesToMilliseconds(int frames) const;
    qint64 bytesToMilliseconds(int bytes) const;
    qint64 millisecondsToFrames(qint64 ms) const;
    qint64 millisecondsToBytes(qint64 ms) const;

    static QString sampleFormatName(SampleFormat sampleFormat);
    static int bytesPerSample(SampleFormat sampleFormat);

    bool operator==(const AudioFrameFormat& other) const = default;

private:
    SampleFormat m_sampleFormat = NoFormat;
    int m_sampleRate = 0;
    int m_channelCount = 0;
};

QDebug operator<<(QDebug debug, const AudioFrameFormat& format);

} // namespace av_media_kit
