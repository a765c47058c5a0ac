#pragma once

#include "av_media_kit/AudioFrameFormat.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct pa_context;
struct pa_operation;
struct pa_sample_spec;
struct pa_stream;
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
// A connection that follows device changes (followDeviceChanges) keeps what
// the server answered about its defaults and devices until the server
// announces a change of a sink, source or of itself, so that streams opened
// one after another do not ask again. A connection made with an answer
// time-out gives up on a server that takes longer to answer (a hung or
// suspended one) as on one that went away.
class PulseAudioConnection
{
public:
    static constexpr int kNoAnswerTimeout = -1;
    // For a caller that must not wait long: the GUI thread's device lists and
    // the shared attempts to reach the server.
    static constexpr int kShortAnswerTimeoutMs = 2000;
    // For the connection the sounds' streams share: a stalled server holds
    // the sound that waits for it (and those behind it) no longer than this.
    static constexpr int kStreamAnswerTimeoutMs = 2000;

    explicit PulseAudioConnection(const char* threadName, int answerTimeoutMs = kNoAnswerTimeout);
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
    // Whether a wait gave up on the server's answer; lock held.
    bool answerTimedOut() const { return m_answerTimedOut; }

    // Connects and waits until the connection is ready; false when the
    // server cannot be reached, which is reported to SoundServerReachability
    // (and logged there once per outage). Call without the lock.
    bool connectAndWait();
    // The same without reporting a failure.
    bool tryConnect();
    // Whether the connection is up; takes the lock itself.
    bool isReady() const;
    // Whether a wait gave up on the server's answer, with the reason; takes
    // the lock itself. Such a connection is not waited on again.
    bool hasGivenUp(QString* error) const;
    // Subscribes to sink, source and server events and from then on keeps
    // the answers of serverDefaults and device; false when the server
    // refused. Call once, without the lock, on a ready connection.
    bool followDeviceChanges();

    // Lock held for all below.
    bool serverDefaults(QString* defaultSink, QString* defaultSource);
    std::optional<PulseAudioDeviceFacts> device(bool isSource, const QString& name);
    QList<PulseAudioDeviceFacts> devices(bool isSource);
    // Waits for an operation of this connection to end and releases it;
    // false when it could not be started.
    bool waitFor(pa_operation* operation);
    // Waits until a stream of this connection is ready or has failed.
    void waitForStream(pa_stream* stream);
    // Wakes a thread that waits in waitFor or connectAndWait.
    void signal();
    // The answer time-out is over: every wait of the connection ends.
    void giveUpOnAnswer();

    static av_media_kit::AudioFrameFormat toAudioFrameFormat(const pa_sample_spec& sampleSpec);

    // Every connection attempt of the process counts itself here, so tests
    // can tell how often the server was tried.
    static void countConnectAttempt();
    static int connectAttempts();

    // For tests: the server queries this connection made.
    int queriesMade() const { return m_queries; }

private:
    static void onDeviceEvent(pa_context* context, int type, uint32_t index, void* userdata);
    // Lock held: waits until done() or the connection fails or, with an
    // answer time-out, the time for an answer is over.
    template <typename Done>
    void waitForAnswer(Done done);

    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
    bool m_started = false;
    int m_answerTimeoutMs = kNoAnswerTimeout;
    // Lock held for all below (the main loop's thread holds it in callbacks).
    bool m_answerTimedOut = false;
    bool m_keepsAnswers = false;
    // Counts the announced changes: an answer is kept only when no change
    // came while it was asked for.
    quint64 m_changes = 0;
    bool m_hasDefaults = false;
    QString m_defaultSink;
    QString m_defaultSource;
    QHash<QString, PulseAudioDeviceFacts> m_sinks;
    QHash<QString, PulseAudioDeviceFacts> m_sources;
    int m_queries = 0;
};

} // namespace audio_kit_impl
