/*
 * Turns a WAV file into a sequence of short audio frames. The constructor asks the shared cache
 * first; on a miss readHeader finds the format and the first sample, and a small enough file is
 * then read whole and put into the cache. After that, hasMoreFrames and readFrame draw on the
 * first supply that exists: converted bytes, samples in memory, or the open file. Each supply has
 * its own position, so both methods must test them in the same order.
 */
#include "audio_kit/audio_devices/WaveformFrameSource.h"

#include "audio_kit/audio_devices/impl/WaveformCache.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>

using audio_kit_impl::Waveform;
using audio_kit_impl::WaveformCache;
using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace waveform_frame_source_cpp {

// In a WAVE header tag 1 is integer PCM and tag 3 IEEE float. Tag 1 with 24 bits passes the tag
// check in readHeader but gets NoFormat here, to be refused there by isValid().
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

// The next frame of bytes held in memory, from *position on.
AudioFrame nextFrameOf(const QByteArray& bytes, const AudioFrameFormat& format, qint64* position)
{
    const qint64 n = std::min<qint64>(WaveformFrameSource::kMaxFrameBytes, bytes.size() - *position);
    if (n <= 0)
        return AudioFrame();
    const QByteArray frame = bytes.mid(*position, n);
    *position += n;
    return AudioFrame(format, frame);
}

} // namespace waveform_frame_source_cpp

WaveformFrameSource::WaveformFrameSource(const QString& fileName, QObject* parent)
    : AudioFrameSource(parent)
    , m_file(fileName)
{
    // The stamp is taken before the file is read, so samples are never kept under a stamp newer
    // than they are.
    const WaveformCache::FileStamp stamp = WaveformCache::stampOf(fileName);
    m_waveform = WaveformCache::instance().find(fileName, stamp);
    if (m_waveform) {
        m_format = m_waveform->format;
        m_durationMs = m_waveform->durationMs;
        return;
    }
    readHeader();
    if (m_format.isValid() && stamp.size >= 0 && stamp.size <= WaveformCache::kLargestFileBytes) {
        keepWhole(stamp.size);
        WaveformCache::instance().keep(fileName, stamp, m_waveform);
    }
}

// The file's samples as a streaming read would give them: what is present
// of what the data chunk claims.
void WaveformFrameSource::keepWhole(qint64 fileSize)
{
    auto waveform = std::make_shared<Waveform>();
    waveform->format = m_format;
    waveform->durationMs = m_durationMs;
    // readHeader left the file at the first sample. With 1000 bytes claimed and 600 present, 600
    // are read.
    const qint64 present = std::max<qint64>(0, fileSize - m_file.pos());
    waveform->samples = m_file.read(std::min<qint64>(m_remaining, present));
    m_file.close();
    m_remaining = 0;
    m_waveform = std::move(waveform);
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
    // In the plainest file fmtPos becomes 16 and dataPos 40, each just past its tag, at the
    // chunk's size field. The chunks may come in either order: the loop ends when both are found
    // or the file runs out.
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
    // Four bytes of chunk size, then 16 bytes of format fields; the offsets below count from the
    // size field.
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
    // A rate out of range is passed on as 0, to be refused by isValid() below, so the cast to int
    // sees at most 384000.
    const bool plausibleRate = sampleRate >= kMinSampleRate && sampleRate <= kMaxSampleRate;
    const AudioFrameFormat format(waveSampleFormat(audioFormat, bitsPerSample), plausibleRate ? int(sampleRate) : 0,
                                  channels);
    if (!format.isValid()) {
        qCritical() << "Unsupported AudioFrameFormat, WAV file:" << fileName;
        return;
    }
    // Set only after every check: an early return leaves the format unset and m_remaining 0, which
    // makes an empty source.
    m_format = format;
    m_remaining = dataSize;
    // A truncated or still growing file claims more than it holds: its
    // length is what is there, or a play would wait for sound that never comes.
    const qint64 present = std::max<qint64>(0, m_file.size() - m_file.pos());
    const quint32 playable = quint32(std::min<qint64>(dataSize, present));
    // Whole frames only: 96000 playable bytes at 4 bytes a frame and 48000 Hz are 24000 frames, or
    // 500 ms. The 64-bit product cannot overflow.
    m_durationMs = qint64(playable / quint32(format.bytesPerFrame())) * 1000 / format.sampleRate();
}

bool WaveformFrameSource::hasMoreFrames() const
{
    if (m_convertedFormat.isValid())
        return m_convertedPosition < m_converted.size();
    if (m_waveform)
        return m_position < m_waveform->samples.size();
    return m_file.isOpen() && !m_file.atEnd() && m_remaining > 0;
}

AudioFrame WaveformFrameSource::readFrame()
{
    using namespace waveform_frame_source_cpp;
    if (m_convertedFormat.isValid())
        return nextFrameOf(m_converted, m_convertedFormat, &m_convertedPosition);
    if (m_waveform)
        return nextFrameOf(m_waveform->samples, m_format, &m_position);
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
    return m_convertedFormat.isValid() ? m_convertedFormat : m_format;
}

// Works only for a sound held in memory. A false return leaves the source giving frames as before.
bool WaveformFrameSource::convertTo(const AudioFrameFormat& format, double volume)
{
    if (!m_waveform || !format.isValid())
        return false;
    if (format == m_convertedFormat && volume == m_convertedVolume)
        return true;
    const QByteArray converted = WaveformCache::instance().converted(m_waveform, format, volume);
    if (converted.isNull())
        return false;
    // Where the sound stands, in frames of the file and then of the new format.
    if (m_convertedFormat.isValid() && format != m_convertedFormat) {
        // Once converted, readFrame moves only m_convertedPosition, so the place in the file is
        // first worked out from it.
        m_position = m_convertedPosition / m_convertedFormat.bytesPerFrame() * m_format.sampleRate()
            / m_convertedFormat.sampleRate() * m_format.bytesPerFrame();
    }
    if (!m_convertedFormat.isValid() || format != m_convertedFormat) {
        // Byte 8820 at 44100 Hz and 2 bytes a frame is frame 4410, which becomes frame 4800 at
        // 48000 Hz, or byte 19200 at 4 bytes a frame. Dividing by the frame size first keeps the
        // result on a frame boundary. A mere change of volume keeps the position.
        m_convertedPosition = m_position / m_format.bytesPerFrame() * format.sampleRate() / m_format.sampleRate()
            * format.bytesPerFrame();
    }
    m_convertedFormat = format;
    m_convertedVolume = volume;
    m_converted = converted;
    return true;
}
