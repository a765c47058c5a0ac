/*
 * Runs one libpulse context on its own main loop thread and turns the library's asynchronous calls
 * into blocking ones. A caller holding the lock starts an operation and sleeps in waitForAnswer,
 * which gives up the lock while it sleeps; the answer arrives in a callback on the loop's thread,
 * which fills a struct on the caller's stack and calls signal(). The order is tryConnect,
 * optionally followDeviceChanges, then the queries. A time-out is final: later waits on the
 * connection return at once, so its owner has to make a new one.
 */
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioConnection.h"

#include "audio_kit/audio_devices/impl/SoundServerReachability.h"

#include <QDebug>

#include <atomic>

#include <pulse/pulseaudio.h>

using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace pulse_audio_connection_cpp {

    struct DeviceQuery
    {
        PulseAudioConnection* connection;
        QList<PulseAudioDeviceFacts> found;
    };

    struct DefaultsQuery
    {
        PulseAudioConnection* connection;
        QString sink;
        QString source;
        // Stays false when the reply carries no info or never comes, so empty names are not taken
        // for the defaults.
        bool answered = false;
    };

    // Called once per sink with eol 0 and then once with eol nonzero: positive at the end of the
    // list, negative on an error such as an unknown name. Two sinks make three calls; a missing
    // one leaves found empty.
    void collectSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
    {
        auto* query = static_cast<DeviceQuery*>(userdata);
        if (eol == 0 && info != nullptr) {
            PulseAudioDeviceFacts facts;
            facts.name = QString::fromUtf8(info->name);
            facts.description = QString::fromUtf8(info->description);
            facts.format = PulseAudioConnection::toAudioFrameFormat(info->sample_spec);
            facts.monitorSourceName = QString::fromUtf8(info->monitor_source_name);
            query->found.append(facts);
        }
        // The waiter needs the whole list, so only the closing call wakes it.
        if (eol != 0)
            query->connection->signal();
    }

    void collectSource(pa_context*, const pa_source_info* info, int eol, void* userdata)
    {
        auto* query = static_cast<DeviceQuery*>(userdata);
        if (eol == 0 && info != nullptr) {
            PulseAudioDeviceFacts facts;
            facts.name = QString::fromUtf8(info->name);
            facts.description = QString::fromUtf8(info->description);
            facts.format = PulseAudioConnection::toAudioFrameFormat(info->sample_spec);
            // A source that monitors no sink has PA_INVALID_INDEX here.
            facts.isMonitor = info->monitor_of_sink != PA_INVALID_INDEX;
            query->found.append(facts);
        }
        if (eol != 0)
            query->connection->signal();
    }

    void collectDefaults(pa_context*, const pa_server_info* info, void* userdata)
    {
        auto* query = static_cast<DefaultsQuery*>(userdata);
        if (info != nullptr) {
            query->sink = QString::fromUtf8(info->default_sink_name);
            query->source = QString::fromUtf8(info->default_source_name);
            query->answered = true;
        }
        // A reply without info wakes the waiter too; it would otherwise sleep on after the
        // operation has ended.
        query->connection->signal();
    }

    void onConnectionState(pa_context*, void* userdata)
    {
        // Intermediate states such as authorizing wake the waiter as well; it checks the state and
        // sleeps again.
        static_cast<PulseAudioConnection*>(userdata)->signal();
    }

    void onAnswerTimeout(pa_mainloop_api*, pa_time_event*, const timeval*, void* userdata)
    {
        static_cast<PulseAudioConnection*>(userdata)->giveUpOnAnswer();
    }

    void onSubscribed(pa_context*, int success, void* userdata)
    {
        auto* result = static_cast<std::pair<PulseAudioConnection*, int>*>(userdata);
        result->second = success;
        result->first->signal();
    }

    std::atomic<int> connectAttemptCount{0};

} // namespace pulse_audio_connection_cpp

// A step that fails returns with m_started still false, and the methods that take the lock
// themselves then answer false without touching the main loop. The context is made before the
// thread starts, so the lock is not needed here. Connecting is left to tryConnect.
PulseAudioConnection::PulseAudioConnection(const char* threadName, int answerTimeoutMs)
    : m_answerTimeoutMs(answerTimeoutMs)
{
    m_mainloop = pa_threaded_mainloop_new();
    if (m_mainloop == nullptr) {
        qCritical() << "Failed to call pa_threaded_mainloop_new";
        return;
    }
    pa_threaded_mainloop_set_name(m_mainloop, threadName);
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Operator Console");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_mainloop), "Operator Console", properties);
    pa_proplist_free(properties);
    if (m_context == nullptr) {
        qCritical() << "Failed to call pa_context_new";
        return;
    }
    if (pa_threaded_mainloop_start(m_mainloop) < 0) {
        qCritical() << "Failed to call pa_threaded_mainloop_start";
        return;
    }
    m_started = true;
}

PulseAudioConnection::~PulseAudioConnection()
{
    if (m_context != nullptr) {
        if (m_started)
            pa_threaded_mainloop_lock(m_mainloop);
        // Disconnecting changes the context's state, so the callbacks are removed first and cannot
        // reach an object that is being destroyed.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        if (m_started)
            pa_threaded_mainloop_unlock(m_mainloop);
    }
    // Comes after the unlock: the loop's thread needs the lock to finish, so stopping it with the
    // lock held would deadlock.
    if (m_mainloop != nullptr) {
        // Joins the thread: it is never ended forcibly.
        if (m_started)
            pa_threaded_mainloop_stop(m_mainloop);
        pa_threaded_mainloop_free(m_mainloop);
    }
}

PulseAudioConnection::Locker::Locker(const PulseAudioConnection& connection)
    : m_mainloop(connection.m_mainloop)
{
    // Must not run on the loop's own thread: callbacks hold this lock already.
    pa_threaded_mainloop_lock(m_mainloop);
}

PulseAudioConnection::Locker::~Locker()
{
    pa_threaded_mainloop_unlock(m_mainloop);
}

// Lock held. A time-out is decided by this class and leaves no error in the context, so it gets
// its text here.
QString PulseAudioConnection::errorText() const
{
    if (m_answerTimedOut)
        return QString::fromUtf8(pa_strerror(PA_ERR_TIMEOUT));
    return QString::fromUtf8(pa_strerror(m_context != nullptr ? pa_context_errno(m_context) : PA_ERR_UNKNOWN));
}

bool PulseAudioConnection::connectAndWait()
{
    if (tryConnect())
        return true;
    if (m_started) {
        QString error;
        {
            Locker locker(*this);
            error = errorText();
        }
        // Reported after the lock is released, so the loop's thread is not held up meanwhile.
        SoundServerReachability::instance().reportUnreachable(error);
    }
    return false;
}

bool PulseAudioConnection::tryConnect()
{
    using namespace pulse_audio_connection_cpp;
    if (!m_started)
        return false;
    Locker locker(*this);
    pa_context_set_state_callback(m_context, onConnectionState, this);
    countConnectAttempt();
    // NOAUTOSPAWN makes the attempt fail when no server runs, instead of having libpulse start
    // one.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    waitForAnswer([this]() { return pa_context_get_state(m_context) == PA_CONTEXT_READY; });
    // The wait also ends on a failure or time-out, so the state is read again. A context that gets
    // ready after the time-out still counts as failed.
    return pa_context_get_state(m_context) == PA_CONTEXT_READY && !m_answerTimedOut;
}

bool PulseAudioConnection::isReady() const
{
    if (!m_started)
        return false;
    Locker locker(*this);
    return pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulseAudioConnection::hasGivenUp(QString* error) const
{
    if (!m_started)
        return false;
    Locker locker(*this);
    if (m_answerTimedOut && error != nullptr)
        *error = errorText();
    return m_answerTimedOut;
}

bool PulseAudioConnection::followDeviceChanges()
{
    using namespace pulse_audio_connection_cpp;
    if (!m_started)
        return false;
    Locker locker(*this);
    // Set before subscribing, so that the first event already finds its receiver.
    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* userdata) {
            onDeviceEvent(context, int(type), index, userdata);
        },
        this);
    const auto mask =
        pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
    std::pair<PulseAudioConnection*, int> result{this, 0};
    // Answers are kept only once the server is sure to announce what changes them.
    if (!waitFor(pa_context_subscribe(m_context, mask, onSubscribed, &result)) || !result.second) {
        qCritical() << "Failed to call pa_context_subscribe, error:" << errorText();
        return false;
    }
    m_keepsAnswers = true;
    return true;
}

// Runs on the loop's thread with the lock held. The event names a device by index while the hashes
// are keyed by name, so all sinks or all sources are forgotten, not just the changed one.
void PulseAudioConnection::onDeviceEvent(pa_context*, int type, uint32_t, void* userdata)
{
    auto* self = static_cast<PulseAudioConnection*>(userdata);
    ++self->m_changes;
    switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
    case PA_SUBSCRIPTION_EVENT_SINK: self->m_sinks.clear(); break;
    case PA_SUBSCRIPTION_EVENT_SOURCE: self->m_sources.clear(); break;
    // A new default may come with a server event alone.
    case PA_SUBSCRIPTION_EVENT_SERVER: self->m_hasDefaults = false; break;
    default: break;
    }
}

void PulseAudioConnection::countConnectAttempt()
{
    using namespace pulse_audio_connection_cpp;
    connectAttemptCount.fetch_add(1);
}

int PulseAudioConnection::connectAttempts()
{
    using namespace pulse_audio_connection_cpp;
    return connectAttemptCount.load();
}

void PulseAudioConnection::signal()
{
    pa_threaded_mainloop_signal(m_mainloop, 0);
}

void PulseAudioConnection::giveUpOnAnswer()
{
    m_answerTimedOut = true;
    signal();
}

// done() is checked before the first sleep, so an answer that is already there costs no wait. The
// loop is needed because signal() wakes the waiters of the connection for other threads' answers
// too.
template <typename Done>
void PulseAudioConnection::waitForAnswer(Done done)
{
    using namespace pulse_audio_connection_cpp;
    // Once given up, the connection is not waited on again.
    pa_time_event* timer = nullptr;
    if (m_answerTimeoutMs >= 0 && !m_answerTimedOut) {
        // 2000 ms becomes a point 2,000,000 microseconds from now on libpulse's clock.
        const pa_usec_t at = pa_rtclock_now() + pa_usec_t(m_answerTimeoutMs) * PA_USEC_PER_MSEC;
        timer = pa_context_rttime_new(m_context, at, onAnswerTimeout, this);
    }
    while (!done() && !m_answerTimedOut && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
        pa_threaded_mainloop_wait(m_mainloop);
    // Freed before returning, or it would fire later and give up a connection that had answered in
    // time.
    if (timer != nullptr) {
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_mainloop);
        api->time_free(timer);
    }
}

// True means only that the operation was started; whether it succeeded is for the caller to read
// from what its callback stored.
bool PulseAudioConnection::waitFor(pa_operation* operation)
{
    if (operation == nullptr)
        return false;
    waitForAnswer([operation]() { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
    // Still running after a time-out: without the cancel, a late answer would write into the
    // caller's stack frame, which is gone by then.
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
        pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return true;
}

// Returns nothing about the outcome: the caller reads the stream's state afterwards.
void PulseAudioConnection::waitForStream(pa_stream* stream)
{
    waitForAnswer([stream]() {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
    });
}

// Leaves both names untouched when it returns false.
bool PulseAudioConnection::serverDefaults(QString* defaultSink, QString* defaultSource)
{
    using namespace pulse_audio_connection_cpp;
    if (m_keepsAnswers && m_hasDefaults) {
        *defaultSink = m_defaultSink;
        *defaultSource = m_defaultSource;
        return true;
    }
    // The wait releases the lock, so events can come in between. With m_changes at 5 before and 6
    // after, the answer is still returned but not kept.
    const quint64 changes = m_changes;
    DefaultsQuery query{this, {}, {}};
    ++m_queries;
    if (!waitFor(pa_context_get_server_info(m_context, collectDefaults, &query)) || !query.answered) {
        qCritical() << "Failed to call pa_context_get_server_info, error:" << errorText();
        return false;
    }
    *defaultSink = query.sink;
    *defaultSource = query.source;
    if (m_keepsAnswers && changes == m_changes) {
        m_hasDefaults = true;
        m_defaultSink = query.sink;
        m_defaultSource = query.source;
    }
    return true;
}

std::optional<PulseAudioDeviceFacts> PulseAudioConnection::device(bool isSource, const QString& name)
{
    using namespace pulse_audio_connection_cpp;
    QHash<QString, PulseAudioDeviceFacts>& known = isSource ? m_sources : m_sinks;
    if (m_keepsAnswers) {
        const auto it = known.constFind(name);
        if (it != known.constEnd())
            return it.value();
    }
    const quint64 changes = m_changes;
    DeviceQuery query{this, {}};
    const QByteArray utf8 = name.toUtf8();
    ++m_queries;
    pa_operation* operation = isSource
        ? pa_context_get_source_info_by_name(m_context, utf8.constData(), collectSource, &query)
        : pa_context_get_sink_info_by_name(m_context, utf8.constData(), collectSink, &query);
    // The result is not needed: an operation that failed to start, timed out or found nothing
    // leaves found empty.
    waitFor(operation);
    // A device that is missing is asked for again: it may come back.
    if (query.found.isEmpty())
        return std::nullopt;
    if (m_keepsAnswers && changes == m_changes)
        known.insert(name, query.found.first());
    return query.found.first();
}

// Asks the server each time and keeps nothing, even on a connection that follows changes.
QList<PulseAudioDeviceFacts> PulseAudioConnection::devices(bool isSource)
{
    using namespace pulse_audio_connection_cpp;
    DeviceQuery query{this, {}};
    pa_operation* operation = isSource ? pa_context_get_source_info_list(m_context, collectSource, &query)
                                       : pa_context_get_sink_info_list(m_context, collectSink, &query);
    if (!waitFor(operation))
        qCritical() << "Failed to list audio devices, error:" << errorText();
    return query.found;
}

// 16-bit little-endian at 48000 Hz with 2 channels becomes Int16, 48000, 2. Other formats, such as
// packed 24-bit, give NoFormat.
AudioFrameFormat PulseAudioConnection::toAudioFrameFormat(const pa_sample_spec& sampleSpec)
{
    AudioFrameFormat::SampleFormat sampleFormat = AudioFrameFormat::NoFormat;
    switch (sampleSpec.format) {
    case PA_SAMPLE_FLOAT32LE: sampleFormat = AudioFrameFormat::Float; break;
    case PA_SAMPLE_S16LE: sampleFormat = AudioFrameFormat::Int16; break;
    case PA_SAMPLE_S32LE: sampleFormat = AudioFrameFormat::Int32; break;
    default: break;
    }
    return AudioFrameFormat(sampleFormat, int(sampleSpec.rate), sampleSpec.channels);
}

} // namespace audio_kit_impl
