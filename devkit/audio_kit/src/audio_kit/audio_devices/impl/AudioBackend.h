#pragma once

#include "audio_kit/Mode.h"
#include "av_media_kit/AudioFrameFormat.h"
#include "av_media_kit/MediaDeviceInfo.h"

#include <QList>

#include <memory>

namespace audio_kit_impl {

// Render: fill `frames` frames of the native format into buffer; capture:
// take `frames` frames from it. Runs on the stream's audio thread.
using AudioDataCallback = void (*)(void* context, unsigned frames, void* buffer);
// The stream has failed; called once, from the audio thread.
using AudioErrorCallback = void (*)(void* context);

struct AudioStreamRequest
{
    audio_kit::Mode mode = audio_kit::Standard;
    MediaDeviceInfo device;
    bool isInput = false;
    void* context = nullptr;
    AudioDataCallback onData = nullptr;
    AudioErrorCallback onError = nullptr;
};

// One open stream on a device of the sound system, served by an audio
// thread of its own. It never repairs itself: after a failure its owner
// destroys it and opens a new one. The data callback is not called before
// the first start(); no callback runs once the destructor has returned.
class AudioStreamContext
{
public:
    virtual ~AudioStreamContext() = default;

    virtual bool isValid() const = 0;
    virtual bool start() = 0;
    virtual bool pause() = 0;
    // 0 on failure.
    virtual unsigned audioBufferCapacityInFrames() const = 0;
    virtual qint64 outputLatencyInMilliseconds() const = 0;
    virtual av_media_kit::AudioFrameFormat nativeFormat() const = 0;
};

// The sound system seen by the audio kit: opens streams, lists devices and
// reports device changes to AudioDevicesNotifier. A connection to the
// sound server that fails is reported to SoundServerReachability. The
// program uses the PulseAudio one; tests install a fake.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    virtual std::unique_ptr<AudioStreamContext> createContext(const AudioStreamRequest& request) = 0;
    // The default device first when the system has one, then every active
    // device of the direction that has an id and a name.
    virtual QList<MediaDeviceInfo> availableAudioDevices(bool isInput) = 0;
    // Starts reporting device changes; called for every new monitor, so it
    // must be cheap once running.
    virtual void watchDevices() = 0;
    // One try to reach the sound server, for SoundServerReachability: true
    // when it answers. Reports nothing and logs nothing.
    virtual bool probeServer() = 0;

    // The installed backend, else the PulseAudio one.
    static AudioBackend* instance();
    // For tests: replaces the backend (not owned); nullptr puts the
    // PulseAudio one back. Call while no stream is open and no shared
    // attempt runs (SoundServerReachability::reset).
    static void setInstance(AudioBackend* backend);
};

} // namespace audio_kit_impl
