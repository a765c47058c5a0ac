#pragma once

#include "audio_kit/audio_devices/impl/AudioBackend.h"
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioConnection.h"

#include <QElapsedTimer>

#include <atomic>
#include <memory>

struct pa_context;
struct pa_operation;
struct pa_stream;

namespace audio_kit_impl {

// One PulseAudio stream on a connection that it may share with other
// streams; the connection's thread is the audio thread of all of them.
// Created corked; start and pause uncork and cork it. A failed stream or
// connection (which fails its streams) calls the error callback once. The
// server's timing (for the latency) is asked for only when the latency is,
// and at most every kTimingRefreshMs; libpulse interpolates in between.
class PulseAudioContext : public AudioStreamContext
{
public:
    // Without a ready connection the context is not valid.
    PulseAudioContext(const AudioStreamRequest& request, std::shared_ptr<PulseAudioConnection> connection);
    ~PulseAudioContext() override;

    bool isValid() const override;
    bool start() override;
    bool pause() override;
    unsigned audioBufferCapacityInFrames() const override;
    qint64 outputLatencyInMilliseconds() const override;
    av_media_kit::AudioFrameFormat nativeFormat() const override { return m_nativeFormat; }

    static constexpr int kTimingRefreshMs = 200;

    // The media role of a mode's streams.
    static const char* mediaRole(audio_kit::Mode mode);

private:
    bool openStream();
    bool cork(bool corked, const char* failureText);
    void fail();
    // Lock held: asks the server for the stream's timing when it has none
    // yet (and waits for it) or what it has is older than kTimingRefreshMs.
    void refreshTiming() const;
    void writeToSystem(size_t writableBytes);
    void readFromSystem();

    static void onStreamState(pa_stream* stream, void* userdata);
    static void onWritable(pa_stream* stream, size_t bytes, void* userdata);
    static void onReadable(pa_stream* stream, size_t bytes, void* userdata);

    AudioStreamRequest m_request;
    const std::shared_ptr<PulseAudioConnection> m_connection;
    pa_stream* m_stream = nullptr;
    av_media_kit::AudioFrameFormat m_nativeFormat;
    bool m_ready = false;
    // Audio thread only, under the connection's lock.
    bool m_started = false;
    std::atomic<bool> m_failed{false};
    // Lock held: the last request for the stream's timing.
    mutable pa_operation* m_timingUpdate = nullptr;
    mutable QElapsedTimer m_timingAsked;
};

} // namespace audio_kit_impl
