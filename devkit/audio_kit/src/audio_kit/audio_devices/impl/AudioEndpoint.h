#pragma once

#include "audio_kit/Mode.h"
#include "av_media_kit/AudioFrame.h"
#include "av_media_kit/MediaDeviceInfo.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>

class AudioFrameSource;
class QEvent;

namespace audio_kit_impl {

class AudioFader;
class AudioFramesResampler;
class AudioReconfigurationTimer;
class AudioStreamContext;
class RingBuffer;

// One open audio stream on one device. With a frame source it plays that
// source (output endpoint, the source becomes its child); without one it
// captures and emits 10 ms frames (input endpoint). It meets its audio
// thread only through a lock-free ring, an atomic flag and two posted
// events, and rebuilds the stream 500 ms after any failure or (on the
// default device) a change of the default device. While no sound server is
// reachable it does not try on its own: it rebuilds 500 ms after the shared
// attempt found the server (SoundServerReachability). Nothing is reported
// to the owner; everything is logged.
class alignas(64) AudioEndpoint : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRefillEventType = 1000;
    static constexpr int kFailureEventType = 1001;

    AudioEndpoint(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source, QObject* parent);
    ~AudioEndpoint() override;

    void start();
    void pause();
    double volume() const { return m_volume; }
    void setVolume(double volume);
    // Milliseconds of audio between the source and the loudspeaker; 0 for an
    // input endpoint or while no stream exists.
    qint64 delayMs() const;
    const MediaDeviceInfo& device() const { return m_device; }
    bool isInput() const { return m_source == nullptr; }

    // The format of captured frames (input endpoints).
    const av_media_kit::AudioFrameFormat& audioFrameFormat() const { return m_frameFormat; }
    void setAudioFrameFormat(const av_media_kit::AudioFrameFormat& format);

    static QList<MediaDeviceInfo> availableAudioDevices(bool isInput);

    // The ring's capacity in frames for a device buffer of deviceFrames at
    // the native rate: 50 ms (25 ms for Communication) to 200 ms.
    static int ringCapacityInFrames(audio_kit::Mode mode, int nativeRate, unsigned deviceFrames);
    // Whether a ring holding usedBytes of capacity is refilled.
    static bool needsRefill(int usedBytes, int capacity);

    // For tests: whether a stream is open, and its ring capacity in bytes.
    bool hasStream() const { return m_ringBuffer != nullptr; }
    bool isWaitingForSoundServer() const { return m_waitingForSoundServer; }
    int ringCapacityInBytes() const;

signals:
    void audioFrameReady(const av_media_kit::AudioFrame& audioFrame);
    // Output: the source is exhausted and its last frame has been played
    // out (the stream's position, less its latency, has passed it). Emitted
    // once; never for a stream that stalls or a device that is missing.
    void playedOut();

public slots:
    void onAudioReconfigurationTimerTimeout(bool isRunning);
    void onSystemDefaultAudioDeviceChanged(bool isInput);

protected:
    bool event(QEvent* e) override;

private slots:
    void onSoundServerReachableAgain();

private:
    void recreateAudioContext();
    void destroyAudioContext();
    bool readAudioFramesFromAudioFrameSource();
    bool readConvertedFrames(int free);
    void checkPlayedOut();
    void trackStreamPosition(int soundBytes, int streamBytes);
    void armRefillRequest();
    void drainCapturedAudio();

    static void onAudioData(void* context, unsigned frames, void* buffer);
    static void onAudioError(void* context);

    audio_kit::Mode m_mode;
    MediaDeviceInfo m_device;
    AudioFrameSource* m_source;
    av_media_kit::AudioFrameFormat m_frameFormat;
    double m_volume = 1.0;
    std::unique_ptr<AudioStreamContext> m_context;
    av_media_kit::AudioFrameFormat m_nativeFormat;
    std::unique_ptr<RingBuffer> m_ringBuffer;
    std::unique_ptr<AudioFramesResampler> m_resampler;
    std::unique_ptr<AudioFader> m_fader;
    // Output: the source gives frames converted to the native format at the
    // volume (AudioFrameSource::convertTo), so no resampler is needed; what
    // did not fit into the ring waits here.
    bool m_sourceConverted = false;
    QByteArray m_convertedPending;
    bool m_waitingForSoundServer = false;
    bool m_playedOut = false;
    // Output: where the sound stands in the current stream, in bytes of the
    // native format; counted anew for every stream.
    qint64 m_soundBytesQueued = 0; // endpoint thread: sound put into the ring
    std::atomic<qint64> m_soundBytesTotal{-1}; // all of it, once the source is exhausted
    qint64 m_soundBytesRead = 0; // audio thread: sound taken from the ring
    std::atomic<qint64> m_streamBytesWritten{0}; // audio thread: handed to the stream, silence included
    std::atomic<qint64> m_soundEndPosition{-1}; // stream position just past the sound's last byte
    std::atomic<QEvent*> m_pendingRefillEvent{nullptr};
    alignas(64) std::atomic<bool> m_refillRequested{true};
    alignas(64) AudioReconfigurationTimer* m_reconfigurationTimer;
};

} // namespace audio_kit_impl
