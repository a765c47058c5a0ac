/*
 * Builds WAV files in memory from little-endian pieces and measures the level of raw float
 * samples. sineWave() makes the samples first, because the sizes in the header depend on them, and
 * writeSineWave() only stores its result.
 */
#include "audio/TestWaves.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace test_waves {

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray sineWave(int rate, int channels, int ms, double amplitude, double frequency)
{
    // The 64-bit product matters for long waves: 48000 * 60000 no longer fits into 32 bits.
    const qint64 frames = qint64(rate) * ms / 1000;
    QByteArray data(frames * channels * 2, '\0');
    auto* samples = reinterpret_cast<qint16*>(data.data());
    for (qint64 i = 0; i < frames; ++i) {
        const auto value = qint16(std::lround(32767 * amplitude * std::sin(2 * M_PI * frequency * double(i) / rate)));
        for (int channel = 0; channel < channels; ++channel)
            samples[i * channels + channel] = qToLittleEndian(value);
    }
    const QByteArray fmt = le16(1) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * channels * 2))
        + le16(quint16(channels * 2)) + le16(16);
    // 441 mono frames are 882 bytes of data; the body is then 36 + 882 = 918 bytes, the number the
    // RIFF field takes, and the file has 926.
    const QByteArray body = "WAVEfmt " + le32(16) + fmt + "data" + le32(quint32(data.size())) + data;
    return "RIFF" + le32(quint32(body.size())) + body;
}

float peakOfFloats(const QByteArray& samples)
{
    float peak = 0;
    const auto* values = reinterpret_cast<const float*>(samples.constData());
    for (qsizetype i = 0; i < samples.size() / qsizetype(sizeof(float)); ++i)
        peak = std::max(peak, std::abs(values[i]));
    return peak;
}

int framesAbove(const QByteArray& stereoFloat, float threshold)
{
    const auto* samples = reinterpret_cast<const float*>(stereoFloat.constData());
    int count = 0;
    // A frame is two floats of 4 bytes, and index 2 * i picks its first channel.
    for (qsizetype i = 0; i < stereoFloat.size() / 8; ++i)
        count += std::abs(samples[2 * i]) > threshold ? 1 : 0;
    return count;
}

QString writeSineWave(const QString& path, int ms)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(sineWave(44100, 1, ms));
    return path;
}

} // namespace test_waves
