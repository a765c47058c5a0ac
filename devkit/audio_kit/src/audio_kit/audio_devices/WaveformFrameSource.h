#pragma once

#include "audio_kit/audio_devices/AudioFrameSource.h"

#include <QFile>

// Reads a RIFF/WAVE file of 16- or 32-bit integer PCM or 32- or 64-bit float
// as frames of at most 2400 bytes, on demand. One source plays one sound once.
// Anything wrong with the file is logged and leaves the source empty.
class WaveformFrameSource : public AudioFrameSource
{
    Q_OBJECT

public:
    static constexpr int kMaxFrameBytes = 2400;

    WaveformFrameSource(const QString& fileName, QObject* parent);
    ~WaveformFrameSource() override;

    bool hasMoreFrames() const override;
    av_media_kit::AudioFrame readFrame() override;
    av_media_kit::AudioFrameFormat audioFrameFormat() const override;

    // Milliseconds of sample data actually present in the file.
    qint64 durationMs() const { return m_durationMs; }

private:
    void readHeader();

    QFile m_file;
    av_media_kit::AudioFrameFormat m_format;
    qint64 m_durationMs = 0;
    quint32 m_remaining = 0;
};
