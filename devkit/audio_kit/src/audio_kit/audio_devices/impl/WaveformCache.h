#pragma once

#include "av_media_kit/AudioFrameFormat.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>
#include <utility>

namespace audio_kit_impl {

// What a sound file held when it was read: its format and the sample bytes
// that are present (a truncated file's claim is not counted).
struct Waveform
{
    av_media_kit::AudioFrameFormat format;
    QByteArray samples;
    qint64 durationMs = 0;
};

// The sound files read for sounds, kept for the next sound of the same file
// while the file stays as it was (same inode, size and change times), with
// what their samples became in the device formats and volumes they played
// at: a busy site plays the same few files many times a second. Files above
// kLargestFileBytes are not kept; once all that is kept passes
// kCapacityBytes it is dropped and kept afresh. Any thread.
class WaveformCache
{
public:
    static constexpr qint64 kLargestFileBytes = 4 * 1024 * 1024;
    static constexpr qint64 kCapacityBytes = 32 * 1024 * 1024;
    // A conversion that would give more is not made whole (converted()
    // answers null): the sound is converted as it plays instead.
    static constexpr qint64 kLargestConversionBytes = 4 * kLargestFileBytes;

    // How a file is told apart from its earlier contents; empty when it
    // cannot be looked at.
    struct FileStamp
    {
        QByteArray identity;
        qint64 size = -1;
    };

    static WaveformCache& instance();
    static FileStamp stampOf(const QString& path);

    std::shared_ptr<const Waveform> find(const QString& path, const FileStamp& stamp);
    void keep(const QString& path, const FileStamp& stamp, const std::shared_ptr<const Waveform>& waveform);
    // The waveform's samples converted to format at volume as the endpoint's
    // resampler converts them frame by frame; converted on first use. Null
    // when the conversion fails or would pass kLargestConversionBytes.
    QByteArray converted(const std::shared_ptr<const Waveform>& waveform, const av_media_kit::AudioFrameFormat& format,
                         double volume);

    // For tests: conversions made so far, and forgetting everything.
    int conversions() const;
    void clear();

private:
    WaveformCache() = default;

    struct Entry
    {
        QByteArray identity;
        std::shared_ptr<const Waveform> waveform;
        QList<std::pair<std::pair<av_media_kit::AudioFrameFormat, double>, QByteArray>> converted;
    };

    void makeRoomFor(qint64 bytes);

    mutable QMutex m_lock;
    QHash<QString, Entry> m_entries;
    qint64 m_bytes = 0;
    int m_conversions = 0;
};

} // namespace audio_kit_impl
