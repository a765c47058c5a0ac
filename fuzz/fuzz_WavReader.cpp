// A sound file as the operator may choose it, read by the WAV frame source
// to its end: no frame above the frame size, no more sample bytes than the
// file holds after its header, and a duration no longer than those bytes;
// converted whole to a device's format, no more than the conversion bound.
#include "FuzzSupport.h"

#include "audio_kit/audio_devices/WaveformFrameSource.h"
#include "audio_kit/audio_devices/impl/WaveformCache.h"

#include <QTemporaryFile>

namespace fuzz_wav_reader_cpp {

QTemporaryFile* soundFile()
{
    static QTemporaryFile* file = [] {
        auto* made = new QTemporaryFile;
        if (!made->open())
            fuzz_support::finding("no temporary file for the sound");
        return made;
    }();
    return file;
}

} // namespace fuzz_wav_reader_cpp

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::silenceMessages();
    fuzz_wav_reader_cpp::soundFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryFile* file = fuzz_wav_reader_cpp::soundFile();
    if (!file->resize(0) || !file->seek(0) || file->write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)
        || !file->flush()) {
        fuzz_support::finding("the sound could not be written");
    }
    // Every input rewrites the one file, often within the file system's
    // time granularity and at the same size: the reader must parse it, not
    // take what the cache kept of the input before.
    audio_kit_impl::WaveformCache::instance().clear();
    WaveformFrameSource source(file->fileName(), nullptr);
    qint64 read = 0;
    while (source.hasMoreFrames()) {
        const av_media_kit::AudioFrame frame = source.readFrame();
        if (frame.isNull())
            break;
        if (frame.data().size() > WaveformFrameSource::kMaxFrameBytes)
            fuzz_support::finding("a frame above the frame size");
        read += frame.data().size();
        if (read > qint64(size))
            fuzz_support::finding("more sample bytes than the file holds");
    }
    const av_media_kit::AudioFrameFormat format = source.audioFrameFormat();
    if (source.durationMs() < 0
        || (format.isValid() && source.durationMs() > qint64(size) * 1000 / format.bytesPerFrame() / format.sampleRate() + 1))
        fuzz_support::finding("a duration longer than the file's samples");

    WaveformFrameSource converted(file->fileName(), nullptr);
    if (converted.convertTo(av_media_kit::AudioFrameFormat(av_media_kit::AudioFrameFormat::Float, 48000, 2), 1.0)) {
        qint64 convertedBytes = 0;
        while (converted.hasMoreFrames())
            convertedBytes += converted.readFrame().data().size();
        if (convertedBytes > audio_kit_impl::WaveformCache::kLargestConversionBytes)
            fuzz_support::finding("a conversion beyond its bound");
    }
    return 0;
}
