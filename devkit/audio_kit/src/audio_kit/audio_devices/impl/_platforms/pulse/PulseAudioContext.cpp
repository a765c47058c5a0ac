/*
 * Plays or records one stream on a shared connection in the device's own format, passing the
 * samples through the request's onData. The constructor opens the stream corked, start() uncorks
 * it, and from then on the server's write and read callbacks drive the data on the connection's
 * loop thread. State is shared with that thread under the connection's lock, so the methods that
 * take the lock must not be called from onData or onError. The first failure after opening is
 * reported through onError and ends the data flow.
 */
#include "audio_kit/audio_devices/impl/_platforms/pulse/PulseAudioContext.h"

#include <QDebug>

#include <pulse/pulseaudio.h>

#include <algorithm>

using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace pulse_audio_context_cpp {

    // Serves both corking and the first timing update: it stores the outcome in the waiting
    // caller's pair and wakes it.
    void onOperationDone(pa_stream*, int success, void* userdata)
    {
        auto* result = static_cast<std::pair<PulseAudioConnection*, int>*>(userdata);
        result->second = success;
        result->first->signal();
    }

    // The reverse of PulseAudioConnection::toAudioFrameFormat: a format added to one has to be
    // added to the other.
    pa_sample_format_t toPulseSampleFormat(AudioFrameFormat::SampleFormat format)
    {
        switch (format) {
        case AudioFrameFormat::Float: return PA_SAMPLE_FLOAT32LE;
        case AudioFrameFormat::Int16: return PA_SAMPLE_S16LE;
        case AudioFrameFormat::Int32: return PA_SAMPLE_S32LE;
        default: return PA_SAMPLE_INVALID;
        }
    }

    // A short device buffer keeps sounds prompt; the endpoint's own queue holds more.
    constexpr int kTargetLatencyMs = 40;
    // The server asks for data in steps of at least this much, so a 40 ms buffer is refilled in
    // about two steps.
    constexpr int kRequestMs = 20;
    // A sound effect is known in full before its stream starts and is never
    // changed while it plays, so a long device buffer delays nothing that is
    // heard; it wakes the audio thread and the player five times less often.
    constexpr int kSoundEffectTargetLatencyMs = 200;
    constexpr int kSoundEffectRequestMs = 100;

} // namespace pulse_audio_context_cpp

// A null connection, an unsupported mode or a failed opening leaves the object not ready:
// isValid() is false and start() does nothing.
PulseAudioContext::PulseAudioContext(const AudioStreamRequest& request,
                                     std::shared_ptr<PulseAudioConnection> connection)
    : m_request(request)
    , m_connection(std::move(connection))
{
    if (request.mode == audio_kit::ApplicationLoopback) {
        qCritical() << "Application loopback is not available on this system";
        return;
    }
    if (!m_connection)
        return;
    PulseAudioConnection::Locker locker(*m_connection);
    if (!openStream())
        return;
    // Set with the lock still held, so a stream that breaks right after opening already finds it
    // set and is reported by fail().
    m_ready = true;
}

PulseAudioContext::~PulseAudioContext()
{
    // A stream exists only if there was a connection, so the lock can be taken. One left by a
    // failed openStream is released here too.
    if (m_stream != nullptr) {
        PulseAudioConnection::Locker locker(*m_connection);
        if (m_timingUpdate != nullptr) {
            pa_operation_cancel(m_timingUpdate);
            pa_operation_unref(m_timingUpdate);
        }
        // With the callbacks gone before the disconnect, ending the stream is not reported as a
        // failure, and no data is asked for from a dying object.
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_nativeFormat = AudioFrameFormat();
}

const char* PulseAudioContext::mediaRole(audio_kit::Mode mode)
{
    switch (mode) {
    case audio_kit::SoundEffect: return "event";
    case audio_kit::Communication: return "phone";
    default: return "music";
    }
}

// Lock held. Finds the device, then opens the stream in its format and waits for the outcome.
// m_nativeFormat is set last, so it stays invalid after any failure.
bool PulseAudioContext::openStream()
{
    using namespace pulse_audio_context_cpp;
    const bool loopback = m_request.mode == audio_kit::Loopback;
    // Loopback records what a sink plays, so the sink is looked up even for an input request, and
    // its monitor source is opened below.
    const bool isSource = m_request.isInput && !loopback;
    QString name;
    if (m_request.device.isDefaultDevice()) {
        QString defaultSink;
        QString defaultSource;
        if (!m_connection->serverDefaults(&defaultSink, &defaultSource))
            return false;
        name = isSource ? defaultSource : defaultSink;
    } else {
        name = m_request.device.id();
    }
    const std::optional<PulseAudioDeviceFacts> facts = m_connection->device(isSource, name);
    if (!facts || facts->name.isEmpty()) {
        qWarning() << "Failed to find audio device, device:" << m_request.device.toString();
        return false;
    }
    const AudioFrameFormat format = facts->format;
    if (!format.isValid()) {
        qWarning() << "Unsupported native audio frame format:" << format;
        return false;
    }
    const QString streamDevice = loopback ? facts->monitorSourceName : facts->name;

    pa_sample_spec sampleSpec;
    sampleSpec.format = toPulseSampleFormat(format.sampleFormat());
    sampleSpec.rate = uint32_t(format.sampleRate());
    sampleSpec.channels = uint8_t(format.channelCount());
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, mediaRole(m_request.mode));
    m_stream = pa_stream_new_with_proplist(m_connection->context(), "Operator Console", &sampleSpec, nullptr, properties);
    pa_proplist_free(properties);
    if (m_stream == nullptr) {
        qCritical() << "Failed to call pa_stream_new, error:" << m_connection->errorText();
        return false;
    }
    pa_stream_set_state_callback(m_stream, onStreamState, this);

    pa_buffer_attr attributes;
    // The value -1 leaves the choice to the server; for prebuf it means the whole target length,
    // so playback begins once that much is written.
    attributes.maxlength = uint32_t(-1);
    attributes.prebuf = uint32_t(-1);
    const bool soundEffect = m_request.mode == audio_kit::SoundEffect;
    // For 16-bit stereo at 48000 Hz, 40 ms are 1920 frames or 7680 bytes, and the 200 ms of a
    // sound effect are 38400 bytes.
    attributes.tlength =
        uint32_t(format.millisecondsToBytes(soundEffect ? kSoundEffectTargetLatencyMs : kTargetLatencyMs));
    attributes.minreq = uint32_t(format.millisecondsToBytes(soundEffect ? kSoundEffectRequestMs : kRequestMs));
    attributes.fragsize = uint32_t(format.millisecondsToBytes(kRequestMs));
    // No automatic timing updates: they asked the server about every
    // stream some seven times in its first 0.6 s, latency wanted or not.
    auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING);
    // A chosen device that goes away ends the stream (and the endpoint
    // retries it); the server must not move it to the default device.
    if (!m_request.device.isDefaultDevice())
        flags = pa_stream_flags_t(flags | PA_STREAM_DONT_MOVE);
    // Keeps the name's bytes alive for the connect call below.
    const QByteArray device = streamDevice.toUtf8();
    int connected;
    if (m_request.isInput) {
        pa_stream_set_read_callback(m_stream, onReadable, this);
        connected = pa_stream_connect_record(m_stream, device.constData(), &attributes, flags);
    } else {
        pa_stream_set_write_callback(m_stream, onWritable, this);
        connected = pa_stream_connect_playback(m_stream, device.constData(), &attributes, flags, nullptr, nullptr);
    }
    if (connected < 0) {
        qCritical() << "Failed to connect the audio stream, error:" << m_connection->errorText();
        return false;
    }
    // A stalled server gives no answer: the connection's answer time-out ends the wait.
    m_connection->waitForStream(m_stream);
    // The wait also ends when the stream or the connection fails, so the state decides.
    if (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
        qCritical() << "Failed to open the audio stream, error:" << m_connection->errorText();
        return false;
    }
    m_nativeFormat = format;
    return true;
}

bool PulseAudioContext::isValid() const
{
    return m_ready && m_nativeFormat.isValid();
}

// Lock held, and not on the loop's thread, since it waits for the server. On a time-out the result
// stays 0, which counts as failure.
bool PulseAudioContext::cork(bool corked, const char* failureText)
{
    using namespace pulse_audio_context_cpp;
    std::pair<PulseAudioConnection*, int> result{m_connection.get(), 0};
    if (!m_connection->waitFor(pa_stream_cork(m_stream, corked ? 1 : 0, onOperationDone, &result)) || !result.second) {
        qCritical() << failureText << m_connection->errorText();
        return false;
    }
    return true;
}

bool PulseAudioContext::start()
{
    if (!isValid())
        return false;
    PulseAudioConnection::Locker locker(*m_connection);
    // Set before uncorking: the wait in cork() releases the lock, and a write request that comes
    // in meanwhile would otherwise be ignored.
    m_started = true;
    if (!cork(false, "Failed to start the audio stream, error:"))
        return false;
    // Space the server asked for while the stream was not started yet.
    if (!m_request.isInput) {
        // This first write calls onData on the thread that called start(), not on the loop's
        // thread. size_t(-1) is libpulse's error value, not a size.
        const size_t writable = pa_stream_writable_size(m_stream);
        if (writable != size_t(-1) && writable > 0)
            writeToSystem(writable);
    }
    return true;
}

bool PulseAudioContext::pause()
{
    if (!isValid())
        return false;
    PulseAudioConnection::Locker locker(*m_connection);
    return cork(true, "Failed to pause the audio stream, error:");
}

unsigned PulseAudioContext::audioBufferCapacityInFrames() const
{
    if (!isValid())
        return 0;
    PulseAudioConnection::Locker locker(*m_connection);
    const pa_buffer_attr* attributes = pa_stream_get_buffer_attr(m_stream);
    if (attributes == nullptr) {
        qCritical() << "Failed to call pa_stream_get_buffer_attr, error:" << m_connection->errorText();
        return 0;
    }
    // Read back from the server, which may have changed the requested sizes. With 4-byte frames,
    // 7680 bytes are 1920 frames.
    const uint32_t bytes = m_request.isInput ? attributes->fragsize : attributes->tlength;
    return bytes / unsigned(m_nativeFormat.bytesPerFrame());
}

qint64 PulseAudioContext::outputLatencyInMilliseconds() const
{
    if (!isValid())
        return 0;
    PulseAudioConnection::Locker locker(*m_connection);
    refreshTiming();
    pa_usec_t latency = 0;
    int negative = 0;
    if (pa_stream_get_latency(m_stream, &latency, &negative) < 0) {
        qCritical() << "Failed to call pa_stream_get_latency, error:" << m_connection->errorText();
        return 0;
    }
    // Microseconds are cut to whole milliseconds: 38500 gives 38. A negative latency counts as
    // none.
    return negative != 0 ? 0 : qint64(latency / 1000);
}

// Lock held. Without timing info yet, it waits for the first update, as there is no latency to
// read. Later updates are only started, at most one at a time, and the latency is meanwhile
// interpolated from the last info.
void PulseAudioContext::refreshTiming() const
{
    using namespace pulse_audio_context_cpp;
    if (m_timingUpdate != nullptr) {
        if (pa_operation_get_state(m_timingUpdate) == PA_OPERATION_RUNNING)
            return;
        pa_operation_unref(m_timingUpdate);
        m_timingUpdate = nullptr;
    }
    const bool known = pa_stream_get_timing_info(m_stream) != nullptr;
    if (known && m_timingAsked.isValid() && !m_timingAsked.hasExpired(kTimingRefreshMs))
        return;
    m_timingAsked.start();
    std::pair<PulseAudioConnection*, int> result{m_connection.get(), 0};
    // Only the awaited update gets the callback: one left running would outlive the pair on this
    // stack.
    pa_operation* operation = pa_stream_update_timing_info(m_stream, known ? nullptr : onOperationDone, &result);
    if (known)
        m_timingUpdate = operation;
    else
        m_connection->waitFor(operation);
}

// Lock held. Failures while opening are left to openStream's return value; after that, the
// exchange lets only the first one reach onError.
void PulseAudioContext::fail()
{
    if (!m_ready || m_failed.exchange(true))
        return;
    qCritical() << "Audio stream failed, error:" << m_connection->errorText();
    m_request.onError(m_request.context);
}

// Lock held, on the loop's thread or in start(). Requests before start() are ignored, and start()
// makes up for them.
void PulseAudioContext::writeToSystem(size_t writableBytes)
{
    const int bytesPerFrame = m_nativeFormat.bytesPerFrame();
    if (!m_started || m_failed.load() || bytesPerFrame <= 0)
        return;
    void* buffer = nullptr;
    size_t bytes = writableBytes;
    if (pa_stream_begin_write(m_stream, &buffer, &bytes) < 0 || buffer == nullptr) {
        qCritical() << "Failed to call pa_stream_begin_write, error:" << m_connection->errorText();
        fail();
        return;
    }
    // libpulse may offer less or more than was asked, so the smaller size counts, cut to whole
    // frames: 7683 bytes at 4 per frame are 1920 frames.
    const unsigned frames = unsigned(std::min(bytes, writableBytes) / size_t(bytesPerFrame));
    if (frames == 0) {
        // A begun write must be ended, even when not one frame fits.
        pa_stream_cancel_write(m_stream);
        return;
    }
    m_request.onData(m_request.context, frames, buffer);
    if (pa_stream_write(m_stream, buffer, size_t(frames) * size_t(bytesPerFrame), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        qCritical() << "Failed to call pa_stream_write, error:" << m_connection->errorText();
        fail();
    }
}

void PulseAudioContext::readFromSystem()
{
    const int bytesPerFrame = m_nativeFormat.bytesPerFrame();
    // Each peek yields one fragment, so this goes on until none is left. An error size of
    // size_t(-1) also enters the loop, and the peek then fails.
    while (m_started && !m_failed.load() && pa_stream_readable_size(m_stream) > 0) {
        const void* data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(m_stream, &data, &bytes) < 0) {
            qCritical() << "Failed to call pa_stream_peek, error:" << m_connection->errorText();
            fail();
            return;
        }
        // Nothing was taken from the buffer, so there is nothing to drop.
        if (bytes == 0)
            return;
        // A hole (no data) is dropped; the data is passed on as delivered.
        if (data != nullptr && bytesPerFrame > 0) {
            const unsigned frames = unsigned(bytes / size_t(bytesPerFrame));
            if (frames > 0)
                m_request.onData(m_request.context, frames, const_cast<void*>(data));
        }
        // Needed for holes too: without the drop, the next peek would return the same fragment.
        pa_stream_drop(m_stream);
    }
}

// While the stream opens, fail() does nothing and the signal wakes waitForStream, which sees the
// new state.
void PulseAudioContext::onStreamState(pa_stream* stream, void* userdata)
{
    auto* self = static_cast<PulseAudioContext*>(userdata);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        self->fail();
    self->m_connection->signal();
}

void PulseAudioContext::onWritable(pa_stream*, size_t bytes, void* userdata)
{
    static_cast<PulseAudioContext*>(userdata)->writeToSystem(bytes);
}

void PulseAudioContext::onReadable(pa_stream*, size_t, void* userdata)
{
    static_cast<PulseAudioContext*>(userdata)->readFromSystem();
}

} // namespace audio_kit_impl
