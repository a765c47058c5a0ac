#pragma once

#include "av_media_kit/AudioFrameFormat.h"

#include <QList>
#include <QString>

#include <optional>

struct pa_context;
struct pa_operation;
struct pa_sample_spec;
struct pa_threaded_mainloop;

namespace audio_kit_impl {

// What the kit reads of a sink or source.
struct PulseAudioDeviceFacts
{
    QString name;
    QString description;
    av_media_kit::AudioFrameFormat format; // not valid for a format the kit cannot take
    QString monitorSourceName; // sinks: the source that records what it plays
    bool isMonitor = false; // sources: the monitor of a sink
};

// One client connection to the sound server with the thread that serves it
// (libpulse's threaded main loop). The queries block the calling thread
// until the server answers and must be called with the lock held (Locker).
class PulseAudioConnection
{
public:
    explicit PulseAudioConnection(const char* threadName);
    ~PulseAudioConnection();

    PulseAudioConnection(const PulseAudioConnection&) = delete;
    PulseAudioConnection& operator=(const PulseAudioConnection&) = delete;

    class Locker
    {
    public:
        explicit Locker(const PulseAudioConnection& connection);
        ~Locker();

    private:
        pa_threaded_mainloop* m_mainloop;
    };

    pa_threaded_mainloop* mainloop() const { return m_mainloop; }
    pa_context* context() const { return m_context; }
    // The text of the connection's last error.
    QString errorText() const;

    // Connects and waits until the connection is ready; false when the
    // server cannot be reached, which is reported to SoundServerReachability
    // (and logged there once per outage). Call without the lock.
    bool connectAndWait();
    // The same without reporting a failure.
    bool tryConnect();
    // Whether the connection is up; takes the lock itself.
    bool isReady() const;

    // Lock held for all below.
    bool serverDefaults(QString* defaultSink, QString* defaultSource);
    std::optional<PulseAudioDeviceFacts> device(bool isSource, const QString& name);
    QList<PulseAudioDeviceFacts> devices(bool isSource);
    // Waits for an operation of this connection to end and releases it;
    // false when it could not be started.
    bool waitFor(pa_operation* operation);
    // Wakes a thread that waits in waitFor or connectAndWait.
    void signal();

    static av_media_kit::AudioFrameFormat toAudioFrameFormat(const pa_sample_spec& sampleSpec);

    // Every connection attempt of the process counts itself here, so tests
    // can tell how often the server was tried.
    static void countConnectAttempt();
    static int connectAttempts();

private:
    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    bool m_started = false;
};

} // namespace audio_kit_impl
