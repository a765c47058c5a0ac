#pragma once

#include "audio_kit/audio_devices/impl/AudioBackend.h"
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioConnection.h"

#include <atomic>
#include <memory>

struct pa_context;
struct pa_stream;

namespace audio_kit_impl {

// One PulseAudio stream on a connection that it may share with other
// streams; the connection's thread is the audio thread of all of them.
// Created corked; start and pause uncork and cork it. A failed stream or
// connection (which fails its streams) calls the error callback once.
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

    // The media role of a mode's streams.
    static const char* mediaRole(audio_kit::Mode mode);

private:
    bool openStream();
    bool cork(bool corked, const char* failureText);
    void fail();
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
};

} // namespace audio_kit_impl
