#pragma once

#include "audio_kit/audio_devices/impl/AudioBackend.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <memory>

// A sound system for tests: installs itself as the audio kit's backend for
// its lifetime, lists the devices it is given, announces device changes from
// a thread of its own, and records what each stream played. A started
// stream is served every 10 ms from a thread of its own, as a device would.
// Its destructor waits until the streams of sounds still playing are closed.
// It ends the shared attempts to reach the server when it comes and goes.
class FakeAudioBackend : public audio_kit_impl::AudioBackend
{
public:
    struct Stream
    {
        QString deviceId; // the device actually opened
        audio_kit::Mode mode = audio_kit::Standard;
        bool isInput = false;
        av_media_kit::AudioFrameFormat nativeFormat;
        QByteArray played; // render streams: every byte handed to the device
        int callbacks = 0;
        bool started = false;
        bool open = true;
    };

    FakeAudioBackend();
    ~FakeAudioBackend() override;

    // The output devices (id, name) and the id of the default one; empty for none.
    void setOutputDevices(const QList<MediaDeviceInfo>& devices, const QString& defaultId);
    void setNativeFormat(const av_media_kit::AudioFrameFormat& format);
    void setDeviceBufferFrames(unsigned frames);
    // How fast the devices play against the wall clock: 1 is real time, 0.25
    // a device that takes 40 ms for 10 ms of sound, 0 one that has stalled
    // (its started streams are asked for nothing).
    void setDeviceSpeed(double speed);
    // While unreachable every stream and device list fails as a server that
    // cannot be reached does (reported to SoundServerReachability), and the
    // shared attempts fail.
    void setReachable(bool reachable);
    // While held, a stream that is being closed waits until it is let go (at
    // most 10 s), as a sound system slow to close a stream would keep its
    // closer; streamsClosing tells how many wait.
    void holdStreamClosing(bool hold);
    // Opening a stream takes this long (the opener waits), as on a server
    // that answers late.
    void setStreamOpeningDelayMs(int ms) { m_openingDelayMs.store(ms); }
    int streamsClosing() const;

    // Announced from another thread, as the sound system does.
    void announceDevicesChanged();
    void announceDefaultDeviceChanged(bool isInput);
    // Every open stream fails (its error callback runs once).
    void failOpenStreams();

    // Copies, for looking at while streams go on.
    QList<Stream> streams() const;
    int openStreamCount() const;
    int streamsOpened() const;
    // Streams and device lists asked for while unreachable, and shared attempts.
    int refusedRequests() const;
    int probes() const;

    std::unique_ptr<audio_kit_impl::AudioStreamContext> createContext(
        const audio_kit_impl::AudioStreamRequest& request) override;
    QList<MediaDeviceInfo> availableAudioDevices(bool isInput) override;
    void watchDevices() override { }
    bool probeServer() override;

    class Context;

private:
    friend class Context;

    mutable QMutex m_lock;
    QList<MediaDeviceInfo> m_outputs;
    QString m_defaultId;
    av_media_kit::AudioFrameFormat m_nativeFormat;
    unsigned m_bufferFrames = 480;
    std::atomic<double> m_deviceSpeed{1.0};
    std::atomic<int> m_openingDelayMs{0};
    bool m_reachable = true;
    bool m_holdClosing = false;
    int m_closing = 0;
    QWaitCondition m_closingLetGo;
    int m_refusedRequests = 0;
    int m_probes = 0;
    QList<std::shared_ptr<Stream>> m_streams;
    QList<Context*> m_contexts;
};
