/*
 * Plays the part of a sound system. createContext looks up the device, makes a Stream record and
 * returns a Context with its own thread; while started, that thread exchanges 10 ms of sound per
 * turn through the request's callbacks and notes the result in the record, which the backend keeps
 * after the stream closes. m_lock guards the records, device settings, context list and counters,
 * while speed, opening delay and the thread's flags are atomic. Contexts point back to the
 * backend, so its destructor waits until they have all gone.
 */
#include "audio/FakeAudioBackend.h"

#include "audio_kit/audio_devices/impl/SoundServerReachability.h"
#include "audio_kit/audio_devices_monitor/impl/AudioDevicesNotifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDeadlineTimer>
#include <QThread>
#include <QMutexLocker>

#include <atomic>
#include <chrono>
#include <thread>

#include <pthread.h>

using audio_devices_monitor_impl::AudioDevicesNotifier;
using audio_kit_impl::AudioStreamRequest;
using audio_kit_impl::SoundServerReachability;
using av_media_kit::AudioFrameFormat;

// One requested stream, opened or refused. A refused one has no Stream record: start and pause
// return false and its thread has no frames to serve. The record is shared with the backend, so it
// outlives the context.
class FakeAudioBackend::Context : public audio_kit_impl::AudioStreamContext
{
public:
    Context(FakeAudioBackend* backend, const AudioStreamRequest& request, std::shared_ptr<Stream> stream,
            unsigned bufferFrames)
        : m_backend(backend)
        , m_request(request)
        , m_stream(std::move(stream))
        , m_bufferFrames(bufferFrames)
    {
        // Set before the thread starts, because serve reads the format once to size its buffer.
        m_format = m_stream ? m_stream->nativeFormat : AudioFrameFormat();
        m_thread = std::thread([this]() { serve(); });
        // Named as a device's thread, not after the thread that opened it;
        // named here, under the backend's lock, so that a count of threads
        // by name never sees a new stream's thread under its opener's name.
        pthread_setname_np(m_thread.native_handle(), "FakeAudioDevice");
    }

    ~Context() override
    {
        {
            // Waiting on the condition releases m_lock, so other streams and the test can go on
            // while this closing is held.
            QMutexLocker locker(&m_backend->m_lock);
            ++m_backend->m_closing;
            const QDeadlineTimer deadline(10000);
            while (m_backend->m_holdClosing && !deadline.hasExpired())
                m_backend->m_closingLetGo.wait(&m_backend->m_lock, deadline);
            --m_backend->m_closing;
        }
        // The lock is free again here: the audio thread takes it after each buffer, so joining
        // while holding it could deadlock.
        m_stop = true;
        m_thread.join();
        QMutexLocker locker(&m_backend->m_lock);
        // Leaving the list lets the backend's destructor finish, so it happens only after the
        // thread has stopped using the backend.
        m_backend->m_contexts.removeAll(this);
        if (m_stream)
            m_stream->open = false;
    }

    bool isValid() const override { return m_stream != nullptr; }
    bool start() override
    {
        if (!isValid())
            return false;
        QMutexLocker locker(&m_backend->m_lock);
        m_stream->started = true;
        m_running = true;
        return true;
    }
    bool pause() override
    {
        if (!isValid())
            return false;
        // Does not wait for the audio thread: a buffer already being served still completes after
        // this returns.
        m_running = false;
        return true;
    }
    unsigned audioBufferCapacityInFrames() const override { return isValid() ? m_bufferFrames : 0; }
    qint64 outputLatencyInMilliseconds() const override { return isValid() ? 10 : 0; }
    AudioFrameFormat nativeFormat() const override { return m_format; }

    // Only leaves a request; the error callback runs on the audio thread at its next wake-up, so
    // the caller may hold m_lock.
    void fail() { m_failRequested = true; }

private:
    // The audio thread: one 10 ms buffer every 10 ms (at real speed) while
    // started, on a fixed schedule as a sound card keeps it: a late wake-up
    // on a busy machine is made up at once, not lost from the sound's time.
    void serve()
    {
        // At 48000 Hz this is 480 frames, which as stereo floats take 3840 bytes. It does not
        // depend on m_bufferFrames, which is only reported as the capacity.
        const int frames = m_format.isValid() ? m_format.sampleRate() / 100 : 0;
        QByteArray buffer(qsizetype(frames) * m_format.bytesPerFrame(), '\0');
        auto next = std::chrono::steady_clock::now();
        while (!m_stop) {
            const double speed = m_backend->m_deviceSpeed.load();
            // A speed of 0.25 gives 40000 microseconds per buffer. A stalled device still wakes
            // every 10 ms, to notice a new speed, a failure or the stop.
            next += speed > 0 ? std::chrono::microseconds(qint64(10000 / speed)) : std::chrono::microseconds(10000);
            std::this_thread::sleep_until(next);
            // Checked before the running test, so a paused stream reports its failure too.
            // m_failed needs no atomic, as only this thread uses it.
            if (m_failRequested.exchange(false) && !m_failed) {
                m_failed = true;
                m_request.onError(m_request.context);
            }
            if (!m_running || m_failed || frames == 0 || speed <= 0) {
                // Restarts the schedule while idle; otherwise a start after one second's pause
                // would be followed by a burst of about 100 buffers.
                next = std::chrono::steady_clock::now();
                continue;
            }
            if (m_request.isInput)
                fillCapturePattern(&buffer);
            // Called without m_lock, so the callback may use the backend. The lock is taken only
            // to record the finished buffer, so readers see whole buffers.
            m_request.onData(m_request.context, unsigned(frames), buffer.data());
            QMutexLocker locker(&m_backend->m_lock);
            ++m_stream->callbacks;
            if (!m_request.isInput)
                m_stream->played.append(buffer);
        }
    }

    // Captured audio: a constant half-scale level.
    void fillCapturePattern(QByteArray* buffer) const
    {
        // 0.5 as float and 16384 of 32768 as Int16 are the same level; any other format keeps the
        // buffer's zeros.
        if (m_format.sampleFormat() == AudioFrameFormat::Float) {
            auto* samples = reinterpret_cast<float*>(buffer->data());
            for (qsizetype i = 0; i < buffer->size() / qsizetype(sizeof(float)); ++i)
                samples[i] = 0.5f;
        } else if (m_format.sampleFormat() == AudioFrameFormat::Int16) {
            auto* samples = reinterpret_cast<qint16*>(buffer->data());
            for (qsizetype i = 0; i < buffer->size() / qsizetype(sizeof(qint16)); ++i)
                samples[i] = 16384;
        }
    }

    FakeAudioBackend* m_backend;
    AudioStreamRequest m_request;
    std::shared_ptr<Stream> m_stream;
    AudioFrameFormat m_format;
    unsigned m_bufferFrames;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_failRequested{false};
    bool m_failed = false;
    std::thread m_thread;
};

FakeAudioBackend::FakeAudioBackend()
    : m_outputs{MediaDeviceInfo(QStringLiteral("fake-speakers"), QStringLiteral("Fake Speakers"))}
    , m_defaultId(QStringLiteral("fake-speakers"))
    , m_nativeFormat(AudioFrameFormat::Float, 48000, 2)
{
    SoundServerReachability::instance().reset();
    AudioBackend::setInstance(this);
}

FakeAudioBackend::~FakeAudioBackend()
{
    SoundServerReachability::instance().reset();
    // Uninstalled before the wait, so that the shared instance no longer points here while the
    // remaining streams close.
    AudioBackend::setInstance(nullptr);
    // Streams of sounds still playing on other threads use this object
    // until they close.
    QDeadlineTimer deadline(10000);
    // The lock is dropped between looks so that closing contexts can take it, and events are
    // processed in case a closing depends on this thread's event loop. After 10 s the process is
    // ended, since returning would leave audio threads with a dead backend.
    for (;;) {
        {
            QMutexLocker locker(&m_lock);
            if (m_contexts.isEmpty())
                break;
        }
        if (deadline.hasExpired())
            qFatal("Audio streams outlived their fake sound system");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    // An outage that began meanwhile goes too.
    SoundServerReachability::instance().reset();
}

void FakeAudioBackend::setOutputDevices(const QList<MediaDeviceInfo>& devices, const QString& defaultId)
{
    QMutexLocker locker(&m_lock);
    m_outputs = devices;
    m_defaultId = defaultId;
}

void FakeAudioBackend::setNativeFormat(const AudioFrameFormat& format)
{
    QMutexLocker locker(&m_lock);
    // Applies to streams opened from now on; an open one keeps the format it was created with. The
    // same goes for the buffer size below.
    m_nativeFormat = format;
}

void FakeAudioBackend::setDeviceBufferFrames(unsigned frames)
{
    QMutexLocker locker(&m_lock);
    m_bufferFrames = frames;
}

void FakeAudioBackend::setDeviceSpeed(double speed)
{
    m_deviceSpeed.store(speed);
}

void FakeAudioBackend::setReachable(bool reachable)
{
    QMutexLocker locker(&m_lock);
    m_reachable = reachable;
}

void FakeAudioBackend::holdStreamClosing(bool hold)
{
    QMutexLocker locker(&m_lock);
    m_holdClosing = hold;
    // Woken closers test m_holdClosing again, so a call with true just sends them back to waiting.
    m_closingLetGo.wakeAll();
}

int FakeAudioBackend::streamsClosing() const
{
    QMutexLocker locker(&m_lock);
    return m_closing;
}

void FakeAudioBackend::announceDevicesChanged()
{
    // The join lets the caller count on the notifying call having returned, though it ran on
    // another thread.
    std::thread([]() { AudioDevicesNotifier::instance().notifyDevicesChanged(); }).join();
}

void FakeAudioBackend::announceDefaultDeviceChanged(bool isInput)
{
    std::thread([isInput]() { AudioDevicesNotifier::instance().notifyDefaultDeviceChanged(isInput); }).join();
}

void FakeAudioBackend::failOpenStreams()
{
    // A context leaves m_contexts under this lock before it is destroyed, so each pointer stays
    // valid during the loop.
    QMutexLocker locker(&m_lock);
    for (Context* context : std::as_const(m_contexts))
        context->fail();
}

QList<FakeAudioBackend::Stream> FakeAudioBackend::streams() const
{
    QMutexLocker locker(&m_lock);
    QList<Stream> result;
    for (const std::shared_ptr<Stream>& stream : m_streams)
        result.append(*stream);
    return result;
}

int FakeAudioBackend::openStreamCount() const
{
    QMutexLocker locker(&m_lock);
    int count = 0;
    for (const std::shared_ptr<Stream>& stream : m_streams)
        count += stream->open ? 1 : 0;
    return count;
}

int FakeAudioBackend::streamsOpened() const
{
    QMutexLocker locker(&m_lock);
    // Records are never removed, so closed streams count too; refused requests made no record and
    // do not.
    return int(m_streams.size());
}

int FakeAudioBackend::refusedRequests() const
{
    QMutexLocker locker(&m_lock);
    return m_refusedRequests;
}

int FakeAudioBackend::probes() const
{
    QMutexLocker locker(&m_lock);
    return m_probes;
}

bool FakeAudioBackend::probeServer()
{
    QMutexLocker locker(&m_lock);
    ++m_probes;
    return m_reachable;
}

std::unique_ptr<audio_kit_impl::AudioStreamContext> FakeAudioBackend::createContext(const AudioStreamRequest& request)
{
    // Sleeps before taking the lock, so that a slow opening holds up only its own caller.
    if (const int delayMs = m_openingDelayMs.load(); delayMs > 0)
        QThread::msleep(ulong(delayMs));
    QMutexLocker locker(&m_lock);
    std::shared_ptr<Stream> stream;
    // A request for the default device resolves to m_defaultId; an empty id matches nothing.
    // Capture requests are looked up in the same output list.
    const QString id = request.device.isDefaultDevice() ? m_defaultId : request.device.id();
    bool found = false;
    for (const MediaDeviceInfo& device : std::as_const(m_outputs))
        found = found || (!id.isEmpty() && device.id() == id);
    if (!m_reachable) {
        ++m_refusedRequests;
        SoundServerReachability::instance().reportUnreachable(QStringLiteral("Connection refused"));
    } else if (!found) {
        qWarning() << "Failed to find audio device, device:" << request.device.toString();
    } else {
        stream = std::make_shared<Stream>();
        stream->deviceId = id;
        stream->mode = request.mode;
        stream->isInput = request.isInput;
        stream->nativeFormat = m_nativeFormat;
        m_streams.append(stream);
    }
    // A refused request gets a context as well, one whose isValid is false, and the destructor
    // waits for it like the others.
    auto context = std::make_unique<Context>(this, request, stream, m_bufferFrames);
    m_contexts.append(context.get());
    return context;
}

QList<MediaDeviceInfo> FakeAudioBackend::availableAudioDevices(bool isInput)
{
    QMutexLocker locker(&m_lock);
    if (!m_reachable) {
        ++m_refusedRequests;
        SoundServerReachability::instance().reportUnreachable(QStringLiteral("Connection refused"));
        return {};
    }
    if (isInput)
        return {};
    QList<MediaDeviceInfo> result;
    // The extra first entry appears only when there is a default: the initial set-up lists two
    // entries for its one pair of speakers.
    if (!m_defaultId.isEmpty())
        result.append(MediaDeviceInfo());
    result.append(m_outputs);
    return result;
}
