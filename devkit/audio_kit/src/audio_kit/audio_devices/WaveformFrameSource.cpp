#include "audio_kit/audio_devices/WaveformFrameSource.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace waveform_frame_source_cpp {

AudioFrameFormat::SampleFormat waveSampleFormat(quint16 audioFormat, quint16 bitsPerSample)
{
    if (audioFormat == 1 && bitsPerSample == 16)
        return AudioFrameFormat::Int16;
    if (audioFormat == 1 && bitsPerSample == 32)
        return AudioFrameFormat::Int32;
    if (audioFormat == 3 && bitsPerSample == 32)
        return AudioFrameFormat::Float;
    if (audioFormat == 3 && bitsPerSample == 64)
        return AudioFrameFormat::Double;
    return AudioFrameFormat::NoFormat;
}

} // namespace waveform_frame_source_cpp

WaveformFrameSource::WaveformFrameSource(const QString& fileName, QObject* parent)
    : AudioFrameSource(parent)
    , m_file(fileName)
{
    readHeader();
}

WaveformFrameSource::~WaveformFrameSource() = default;

void WaveformFrameSource::readHeader()
{
    using namespace waveform_frame_source_cpp;
    const QString fileName = m_file.fileName();
    if (!m_file.open(QIODevice::ReadOnly)) {
        qWarning() << "Error opening file:" << fileName;
        return;
    }
    const QByteArray riff = m_file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        qWarning() << "Error reading WAV header, file:" << fileName;
        return;
    }

    // Chunk tags are looked for on the 4-byte grid only.
    qint64 fmtPos = -1;
    qint64 dataPos = -1;
    while (fmtPos < 0 || dataPos < 0) {
        const QByteArray word = m_file.read(4);
        if (word.size() < 4)
            break;
        if (word.startsWith("fmt"))
            fmtPos = m_file.pos();
        else if (word == "data")
            dataPos = m_file.pos();
    }
    if (fmtPos < 0 || dataPos < 0) {
        qCritical() << "Error reading WAV, file:" << fileName;
        return;
    }
    if (!m_file.seek(fmtPos)) {
        qCritical() << "Error seeking to 'fmt' chunk, file:" << fileName;
        return;
    }
    const QByteArray fmt = m_file.read(20);
    if (fmt.size() < 20) {
        qCritical() << "Error reading WAV 'fmt' chunk, file:" << fileName;
        return;
    }
    const auto* f = reinterpret_cast<const uchar*>(fmt.constData());
    const quint16 audioFormat = qFromLittleEndian<quint16>(f + 4);
    const quint16 channels = qFromLittleEndian<quint16>(f + 6);
    const quint32 sampleRate = qFromLittleEndian<quint32>(f + 8);
    const quint16 bitsPerSample = qFromLittleEndian<quint16>(f + 18);
    if (audioFormat != 1 && audioFormat != 3) {
        qCritical() << "WAV contains non-PCM audio data, file:" << fileName;
        return;
    }
    if (!m_file.seek(dataPos)) {
        qCritical() << "Error seeking to 'data' chunk, file:" << fileName;
        return;
    }
    const QByteArray sizeBytes = m_file.read(4);
    if (sizeBytes.size() < 4) {
        qCritical() << "Error reading WAV 'data' chunk, file:" << fileName;
        return;
    }
    const quint32 dataSize = qFromLittleEndian<quint32>(sizeBytes.constData());
    const AudioFrameFormat format(waveSampleFormat(audioFormat, bitsPerSample),
                                  int(std::min<quint32>(sampleRate, INT_MAX)), channels);
    if (!format.isValid()) {
        qCritical() << "Unsupported AudioFrameFormat, WAV file:" << fileName;
        return;
    }
    m_format = format;
    m_remaining = dataSize;
    // A truncated or still growing file claims more than it holds: its
    // length is what is there, or a play would wait for sound that never comes.
    const qint64 present = std::max<qint64>(0, m_file.size() - m_file.pos());
    const quint32 playable = quint32(std::min<qint64>(dataSize, present));
    m_durationMs = qint64(playable / quint32(format.bytesPerFrame())) * 1000 / format.sampleRate();
}

bool WaveformFrameSource::hasMoreFrames() const
{
    return m_file.isOpen() && !m_file.atEnd() && m_remaining > 0;
}

AudioFrame WaveformFrameSource::readFrame()
{
    const qint64 n = std::min<qint64>(kMaxFrameBytes, m_remaining);
    if (n <= 0 || !m_file.isOpen())
        return AudioFrame();
    const QByteArray bytes = m_file.read(n);
    if (bytes.isEmpty())
        return AudioFrame();
    m_remaining -= quint32(bytes.size());
    return AudioFrame(m_format, bytes);
}

AudioFrameFormat WaveformFrameSource::audioFrameFormat() const
{
    return m_format;
}
