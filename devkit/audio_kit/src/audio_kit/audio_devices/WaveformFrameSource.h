#pragma once

#include "audio_kit/audio_devices/AudioFrameSource.h"

#include <QFile>

#include <memory>

namespace audio_kit_impl {
struct Waveform;
}

// Reads a RIFF/WAVE file of 16- or 32-bit integer PCM or 32- or 64-bit float,
// at 8 000 to 384 000 Hz, as frames of at most 2400 bytes. One source plays one sound once.
// Anything wrong with the file is logged and leaves the source empty. A
// file of up to 4 MiB is read whole, or taken as it was read for an earlier
// sound while it is unchanged (WaveformCache), and can give its frames
// converted to a device's format; a larger one is read on demand.
class WaveformFrameSource : public AudioFrameSource
{
    Q_OBJECT

public:
    static constexpr int kMaxFrameBytes = 2400;
    // Sample rates outside this range are refused as unsupported: no sound
    // of the program's is made at them, and a damaged file's 1 Hz would be
    // stretched thousandfold to a device's rate.
    static constexpr quint32 kMinSampleRate = 8000;
    static constexpr quint32 kMaxSampleRate = 384000;

    WaveformFrameSource(const QString& fileName, QObject* parent);
    ~WaveformFrameSource() override;

    bool hasMoreFrames() const override;
    av_media_kit::AudioFrame readFrame() override;
    av_media_kit::AudioFrameFormat audioFrameFormat() const override;
    bool convertTo(const av_media_kit::AudioFrameFormat& format, double volume) override;

    // Milliseconds of sample data actually present in the file.
    qint64 durationMs() const { return m_durationMs; }

private:
    void readHeader();
    void keepWhole(qint64 fileSize);

    QFile m_file;
    av_media_kit::AudioFrameFormat m_format;
    qint64 m_durationMs = 0;
    quint32 m_remaining = 0;
    // A file read whole: its samples, and where the sound stands in them.
    std::shared_ptr<const audio_kit_impl::Waveform> m_waveform;
    qint64 m_position = 0;
    // Frames given converted (convertTo): the format, the volume and where
    // the sound stands in the converted bytes.
    av_media_kit::AudioFrameFormat m_convertedFormat;
    double m_convertedVolume = 1.0;
    qint64 m_convertedPosition = 0;
    QByteArray m_converted;
};
