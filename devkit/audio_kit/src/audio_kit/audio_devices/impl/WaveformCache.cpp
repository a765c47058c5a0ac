/*
 * Keeps decoded waveforms by file path, together with their conversions to output formats and
 * volumes. A caller takes a stamp of the file, asks find(), and after a miss hands its own
 * waveform to keep(); converted() then works from the shared waveform. m_bytes is the total size
 * of all samples and conversions held, so each change to the entries has to adjust it. One mutex
 * guards everything, and entries are shared pointers, so dropping one does not pull a waveform
 * away from its user.
 */
#include "audio_kit/audio_devices/impl/WaveformCache.h"

#include "audio_kit/audio_devices/WaveformFrameSource.h"
#include "audio_kit/audio_devices/impl/AudioFramesResampler.h"

#include <QFile>
#include <QMutexLocker>

#include <algorithm>

#include <sys/stat.h>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

WaveformCache& WaveformCache::instance()
{
    static WaveformCache cache;
    return cache;
}

WaveformCache::FileStamp WaveformCache::stampOf(const QString& path)
{
    struct stat facts
    {
    };
    // A path that cannot be read or is no regular file gets an empty stamp, which find() and
    // keep() both turn away.
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0 || !S_ISREG(facts.st_mode))
        return {};
    // A file that is replaced or rewritten changes at least one of these in practice; the change
    // time helps when the modification time was set back. All are 64-bit values, so no padding
    // bytes enter the comparison.
    const qint64 numbers[] = {qint64(facts.st_dev), qint64(facts.st_ino), qint64(facts.st_size),
                              qint64(facts.st_mtim.tv_sec), qint64(facts.st_mtim.tv_nsec), qint64(facts.st_ctim.tv_sec),
                              qint64(facts.st_ctim.tv_nsec)};
    FileStamp stamp;
    stamp.identity = QByteArray(reinterpret_cast<const char*>(numbers), qsizetype(sizeof(numbers)));
    stamp.size = qint64(facts.st_size);
    return stamp;
}

std::shared_ptr<const Waveform> WaveformCache::find(const QString& path, const FileStamp& stamp)
{
    if (stamp.identity.isEmpty())
        return nullptr;
    QMutexLocker locker(&m_lock);
    const auto it = m_entries.constFind(path);
    // A stale entry is only passed over here; keep() replaces it under the same path.
    if (it == m_entries.constEnd() || it->identity != stamp.identity)
        return nullptr;
    return it->waveform;
}

void WaveformCache::keep(const QString& path, const FileStamp& stamp, const std::shared_ptr<const Waveform>& waveform)
{
    if (stamp.identity.isEmpty() || stamp.size > kLargestFileBytes || !waveform)
        return;
    QMutexLocker locker(&m_lock);
    const auto old = m_entries.constFind(path);
    if (old != m_entries.constEnd()) {
        // The old entry's bytes, conversions included, are taken off before room is made, so a
        // replacement does not count twice against the capacity.
        m_bytes -= old->waveform->samples.size();
        for (const auto& conversion : old->converted)
            m_bytes -= conversion.second.size();
        m_entries.erase(old);
    }
    makeRoomFor(waveform->samples.size());
    m_entries.insert(path, Entry{stamp.identity, waveform, {}});
    m_bytes += waveform->samples.size();
}

// Holds the lock for the whole conversion, so a second thread that wants the same one waits and
// then finds it stored. A waveform that is no longer in the cache is still converted, but the
// result is not kept.
QByteArray WaveformCache::converted(const std::shared_ptr<const Waveform>& waveform, const AudioFrameFormat& format,
                                    double volume)
{
    QMutexLocker locker(&m_lock);
    Entry* entry = nullptr;
    QString path;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        // Compares the pointers and not the contents, so a newer waveform under the same path does
        // not match.
        if (it->waveform == waveform) {
            entry = &it.value();
            path = it.key();
            break;
        }
    }
    const std::pair<AudioFrameFormat, double> key{format, volume};
    if (entry != nullptr) {
        for (const auto& conversion : entry->converted) {
            if (conversion.first == key)
                return conversion.second;
        }
    }
    // The size is known before the work: the frames times the rates' ratio.
    const AudioFrameFormat& input = waveform->format;
    const qint64 inputFrames = waveform->samples.size() / input.bytesPerFrame();
    // One second of 44100 Hz mono Int16 is 44100 frames; at 48000 Hz stereo Int16 it becomes 48000
    // frames of 4 bytes, or 192000 bytes.
    const qint64 outputBytes = inputFrames * format.sampleRate() / input.sampleRate() * format.bytesPerFrame();
    if (outputBytes > kLargestConversionBytes)
        return QByteArray();
    // Frame by frame as the source gives them, so that the result is the
    // endpoint's own conversion, byte for byte.
    AudioFramesResampler resampler(waveform->format, format, volume);
    if (!resampler.isInitialized())
        return QByteArray();
    QByteArray result;
    const QByteArray& samples = waveform->samples;
    for (qsizetype at = 0; at < samples.size(); at += WaveformFrameSource::kMaxFrameBytes) {
        QByteArray out;
        const AudioFrame frame(waveform->format, samples.mid(at, WaveformFrameSource::kMaxFrameBytes));
        // A failure discards the pieces converted so far, so no partial result is returned or
        // stored.
        if (!resampler.resample(frame, &out))
            return QByteArray();
        result.append(out);
    }
    ++m_conversions;
    // Checked again on the real size, since the figure above is only an estimate.
    if (entry != nullptr && result.size() <= kLargestConversionBytes) {
        // Copied now, because makeRoomFor() may destroy the entry that the pointer leads to.
        const QByteArray identity = entry->identity;
        makeRoomFor(result.size());
        // Making room may have dropped the entry.
        const auto it = m_entries.find(path);
        if (it != m_entries.end() && it->identity == identity) {
            it->converted.append({key, result});
            m_bytes += result.size();
        }
    }
    return result;
}

// The caller must hold m_lock. When the new bytes do not fit, everything is dropped rather than
// the oldest entries, so pointers and iterators into m_entries are invalid afterwards.
void WaveformCache::makeRoomFor(qint64 bytes)
{
    if (m_bytes + bytes <= kCapacityBytes)
        return;
    m_entries.clear();
    m_bytes = 0;
}

int WaveformCache::conversions() const
{
    QMutexLocker locker(&m_lock);
    return m_conversions;
}

// The count of conversions is left as it is; only the entries and their byte total are reset.
void WaveformCache::clear()
{
    QMutexLocker locker(&m_lock);
    m_entries.clear();
    m_bytes = 0;
}

} // namespace audio_kit_impl
