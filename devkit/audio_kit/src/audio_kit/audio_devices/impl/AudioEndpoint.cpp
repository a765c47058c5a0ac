/*
 * Moves sound between the endpoint's thread and the audio thread that serves its stream.
 * onAudioData exchanges bytes between the device buffer and the ring and, if a refill is armed,
 * posts the event prepared for it; event() then refills the ring from the source, or drains it
 * into captured frames, and arms the next request. Failures start the reconfiguration timer, whose
 * timeout builds a new stream and starts it if the endpoint is running. Byte counters shared by
 * the two threads tell when the sound's last byte has been heard.
 */
#include "audio_kit/audio_devices/impl/AudioEndpoint.h"

#include "audio_kit/audio_devices/AudioFrameSource.h"
#include "audio_kit/audio_devices/impl/AudioBackend.h"
#include "audio_kit/audio_devices/impl/AudioFader.h"
#include "audio_kit/audio_devices/impl/AudioFramesResampler.h"
#include "audio_kit/audio_devices/impl/AudioReconfigurationTimer.h"
#include "audio_kit/audio_devices/impl/RingBuffer.h"
#include "audio_kit/audio_devices/impl/SoundServerReachability.h"
#include "audio_kit/audio_devices_monitor/AudioDevicesMonitor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>

#include <algorithm>
#include <cstring>

using av_media_kit::AudioFrame;
using av_media_kit::AudioFrameFormat;

namespace audio_kit_impl {

namespace audio_endpoint_cpp {

    const char* directionName(bool isInput)
    {
        return isInput ? "input" : "output";
    }

} // namespace audio_endpoint_cpp

AudioEndpoint::AudioEndpoint(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* source,
                             QObject* parent)
    : QObject(parent)
    , m_mode(mode)
    , m_device(device)
    , m_source(source)
    , m_frameFormat(source == nullptr ? AudioFrameFormat(AudioFrameFormat::Int16, 48000, 1) : AudioFrameFormat())
    , m_reconfigurationTimer(new AudioReconfigurationTimer(this))
{
    connect(m_reconfigurationTimer, &AudioReconfigurationTimer::timeout, this,
            &AudioEndpoint::onAudioReconfigurationTimerTimeout);
    connect(&SoundServerReachability::instance(), &SoundServerReachability::reachableAgain, this,
            &AudioEndpoint::onSoundServerReachableAgain);
    if (m_source != nullptr)
        m_source->setParent(this);
    if (m_device.isDefaultDevice()) {
        auto* monitor = new AudioDevicesMonitor(this);
        connect(monitor, &AudioDevicesMonitor::systemDefaultAudioDeviceChanged, this,
                &AudioEndpoint::onSystemDefaultAudioDeviceChanged);
    }
    recreateAudioContext();
}

AudioEndpoint::~AudioEndpoint()
{
    using namespace audio_endpoint_cpp;
    m_reconfigurationTimer->stop();
    // Must be called here: members are destroyed in reverse order of declaration, so the fader,
    // resampler and ring would go before m_context, while its audio thread might still use them.
    destroyAudioContext();
    qDebug() << "Destroyed" << directionName(isInput()) << "audio device:" << m_device.toString();
}

QList<MediaDeviceInfo> AudioEndpoint::availableAudioDevices(bool isInput)
{
    if (!SoundServerReachability::instance().isReachable())
        return {};
    return AudioBackend::instance()->availableAudioDevices(isInput);
}

// At 48000 Hz the bounds are 2400 and 9600 frames, or 1200 and 9600 for Communication. A device
// buffer of 1024 frames, or a capacity of 0 after a failure, thus gives the lower bound. The limit
// to INT_MAX keeps a huge value from turning negative in the cast.
int AudioEndpoint::ringCapacityInFrames(audio_kit::Mode mode, int nativeRate, unsigned deviceFrames)
{
    const double factor = mode == audio_kit::Communication ? 2.5 : 5.0;
    const int lower = int(nativeRate * 0.01 * factor);
    const int upper = int(nativeRate * 0.01 * 20);
    return std::clamp(int(std::min<unsigned>(deviceFrames, unsigned(INT_MAX))), lower, upper);
}

// Of a capacity of 9600 bytes, 6000 used bytes call for a refill and 7000 do not.
bool AudioEndpoint::needsRefill(int usedBytes, int capacity)
{
    return usedBytes <= 0.65 * capacity;
}

int AudioEndpoint::ringCapacityInBytes() const
{
    return m_ringBuffer ? m_ringBuffer->capacity() : 0;
}

void AudioEndpoint::recreateAudioContext()
{
    using namespace audio_endpoint_cpp;
    destroyAudioContext();
    // Without a sound server the shared attempt stands in for this one.
    const SoundServerReachability& server = SoundServerReachability::instance();
    m_waitingForSoundServer = !server.isReachable();
    if (m_waitingForSoundServer)
        return;
    AudioStreamRequest request;
    request.mode = m_mode;
    request.device = m_device;
    request.isInput = isInput();
    request.context = this;
    request.onData = &AudioEndpoint::onAudioData;
    request.onError = &AudioEndpoint::onAudioError;
    m_context = AudioBackend::instance()->createContext(request);
    if (!m_context || !m_context->isValid()) {
        // Opening the stream may itself have shown that the server is gone. Asking again decides
        // who retries: the shared attempt or this endpoint's timer.
        m_waitingForSoundServer = !server.isReachable();
        if (!m_waitingForSoundServer)
            m_reconfigurationTimer->start();
        return;
    }
    m_nativeFormat = m_context->nativeFormat();
    const int capacity =
        ringCapacityInFrames(m_mode, m_nativeFormat.sampleRate(), m_context->audioBufferCapacityInFrames());
    qDebug() << "Initialized" << directionName(isInput()) << "audio device:" << m_device.toString()
             << ", native audio format:" << m_nativeFormat << ", ring buffer capacity (frames):" << capacity;
    // The ring and fader can follow the context, because no data callback runs before start().
    m_ringBuffer = std::make_unique<RingBuffer>(capacity * m_nativeFormat.bytesPerFrame());
    if (isInput()) {
        m_resampler = std::make_unique<AudioFramesResampler>(m_nativeFormat, m_frameFormat, m_volume);
    } else {
        // The resampler comes with the first frames, once the volume is
        // known: a source that converts itself needs none.
        m_fader = std::make_unique<AudioFader>(m_nativeFormat);
    }
    armRefillRequest();
}

void AudioEndpoint::destroyAudioContext()
{
    // The stream's thread ends before what it reads goes.
    m_context.reset();
    m_fader.reset();
    m_resampler.reset();
    m_ringBuffer.reset();
    m_sourceConverted = false;
    m_convertedPending.clear();
    // An event still in the slot was never posted, so it belongs to the endpoint and not to Qt's
    // queue.
    delete m_pendingRefillEvent.exchange(nullptr);
    // What a lost stream held is lost with it; the next one counts anew.
    m_soundBytesQueued = 0;
    m_soundBytesTotal.store(-1);
    m_soundBytesRead = 0;
    m_streamBytesWritten.store(0);
    m_soundEndPosition.store(-1);
}

void AudioEndpoint::armRefillRequest()
{
    // The event is stored before the flag is released, so an audio thread that sees the flag also
    // finds the event. Each exchange gives a pointer to one owner only: an event left here by an
    // earlier arming is deleted, and one already taken by the audio thread is not.
    delete m_pendingRefillEvent.exchange(new QEvent(QEvent::Type(kRefillEventType)));
    m_refillRequested.store(true, std::memory_order_release);
}

void AudioEndpoint::start()
{
    m_reconfigurationTimer->setRunning(true);
    // The rebuild when the server answers again starts it.
    if (m_waitingForSoundServer)
        return;
    // The order matters for output: the ring is filled before the stream starts, so the first
    // callback finds sound in it.
    if (m_context && (isInput() || readAudioFramesFromAudioFrameSource()) && m_context->start())
        return;
    m_reconfigurationTimer->start();
}

void AudioEndpoint::pause()
{
    // Done first, so that a rebuild that comes due while paused leaves the new stream stopped.
    m_reconfigurationTimer->setRunning(false);
    if (m_waitingForSoundServer)
        return;
    if (m_context && m_context->pause())
        return;
    m_reconfigurationTimer->start();
}

void AudioEndpoint::setVolume(double volume)
{
    // Kept even without a stream, for the next resampler or conversion. Bytes already in the ring
    // or in m_convertedPending keep the old volume.
    m_volume = volume;
    if (m_sourceConverted) {
        if (!m_source->convertTo(m_nativeFormat, volume))
            m_reconfigurationTimer->start();
    } else if (m_resampler && !m_resampler->setVolume(volume)) {
        m_reconfigurationTimer->start();
    }
}

qint64 AudioEndpoint::delayMs() const
{
    if (isInput() || !m_context || !m_ringBuffer || (!m_resampler && !m_sourceConverted))
        return 0;
    const int waiting = m_resampler ? m_resampler->bufferedBytes() : int(m_convertedPending.size());
    // At 192000 bytes a second, 9600 bytes in the ring and none waiting are 50 ms; a latency of 20
    // ms makes 70.
    const qint64 queued = m_nativeFormat.bytesToMilliseconds(m_ringBuffer->usedBytes() + waiting);
    return std::max<qint64>(0, m_context->outputLatencyInMilliseconds() + queued);
}

void AudioEndpoint::setAudioFrameFormat(const AudioFrameFormat& format)
{
    if (!isInput() || format == m_frameFormat)
        return;
    m_frameFormat = format;
    if (m_resampler)
        m_resampler = std::make_unique<AudioFramesResampler>(m_nativeFormat, m_frameFormat, m_volume);
}

// Returns false when the stream has to be rebuilt, which the callers do through the timer. A ring
// that is full enough counts as success.
bool AudioEndpoint::readAudioFramesFromAudioFrameSource()
{
    if (!m_ringBuffer || !m_fader)
        return false;
    const int used = m_ringBuffer->usedBytes();
    const int capacity = m_ringBuffer->capacity();
    if (!needsRefill(used, capacity))
        return true;
    // The source is asked until a resampler exists; from then on this stream stays with
    // resampling. A new stream asks again.
    if (!m_resampler && !m_sourceConverted)
        m_sourceConverted = m_source->convertTo(m_nativeFormat, m_volume);
    if (m_sourceConverted)
        return readConvertedFrames(capacity - used);
    const AudioFrameFormat sourceFormat = m_source->audioFrameFormat();
    if (!sourceFormat.isValid()) {
        qCritical() << "Failed to write to RingBuffer, invalid source audio frame format";
        return true;
    }
    if (!m_resampler || m_resampler->inputFormat() != sourceFormat)
        m_resampler = std::make_unique<AudioFramesResampler>(sourceFormat, m_nativeFormat, m_volume);
    const int free = capacity - used;
    while (m_resampler->bufferedBytes() < free && m_source->hasMoreFrames()) {
        const AudioFrame frame = m_source->readFrame();
        if (frame.isNull())
            break;
        if (!m_resampler->resample(frame))
            return false;
    }
    m_soundBytesQueued += m_resampler->writeTo(m_ringBuffer.get(), free);
    // The total is final only when neither the source nor the resampler holds anything more. For a
    // source that is empty from the start it is 0, which the next callback already counts as
    // reached.
    if (!m_source->hasMoreFrames() && m_resampler->bufferedBytes() == 0)
        m_soundBytesTotal.store(m_soundBytesQueued, std::memory_order_release);
    return true;
}

bool AudioEndpoint::readConvertedFrames(int free)
{
    // With 5000 bytes free and frames of 2400, three frames are gathered; if the ring takes 5000
    // bytes, 2200 wait for the next refill.
    while (m_convertedPending.size() < free && m_source->hasMoreFrames()) {
        const AudioFrame frame = m_source->readFrame();
        if (frame.isNull())
            break;
        if (frame.format() != m_nativeFormat)
            return false;
        m_convertedPending.append(frame.data());
    }
    const int written =
        m_ringBuffer->write(m_convertedPending.constData(), std::min(free, int(m_convertedPending.size())));
    m_convertedPending.remove(0, written);
    m_soundBytesQueued += written;
    if (!m_source->hasMoreFrames() && m_convertedPending.isEmpty())
        m_soundBytesTotal.store(m_soundBytesQueued, std::memory_order_release);
    return true;
}

void AudioEndpoint::checkPlayedOut()
{
    if (m_playedOut || !m_context)
        return;
    const qint64 end = m_soundEndPosition.load(std::memory_order_acquire);
    if (end < 0)
        return;
    const qint64 written = m_streamBytesWritten.load(std::memory_order_acquire);
    const qint64 notYetHeard = m_nativeFormat.millisecondsToBytes(m_context->outputLatencyInMilliseconds());
    // With the end at byte 96000 and 3840 bytes not yet heard, the sound is over once 99840 bytes
    // are written. The silence written after the sound carries the count that far.
    if (written - notYetHeard < end)
        return;
    m_playedOut = true;
    emit playedOut();
}

// Audio thread. The sound's end is placed at the end of the buffer that
// took its last byte, or later when the total is published only after
// that: an end found late holds the output a little longer, never shorter.
void AudioEndpoint::trackStreamPosition(int soundBytes, int streamBytes)
{
    m_soundBytesRead += soundBytes;
    const qint64 written = m_streamBytesWritten.load(std::memory_order_relaxed);
    const qint64 total = m_soundBytesTotal.load(std::memory_order_acquire);
    // The test for a negative value fixes the end once per stream; later callbacks of silence
    // would otherwise keep moving it on.
    if (total >= 0 && m_soundBytesRead >= total && m_soundEndPosition.load(std::memory_order_relaxed) < 0)
        m_soundEndPosition.store(written + streamBytes, std::memory_order_release);
    m_streamBytesWritten.store(written + streamBytes, std::memory_order_release);
}

void AudioEndpoint::drainCapturedAudio()
{
    QByteArray bytes(m_ringBuffer->capacity(), Qt::Uninitialized);
    bytes.resize(m_ringBuffer->read(bytes.data(), int(bytes.size())));
    // Armed before the resampling, so the audio thread can ask for the next drain while this one
    // is still being worked on.
    armRefillRequest();
    if (bytes.isEmpty())
        return;
    if (!m_resampler || !m_resampler->resample(AudioFrame(m_nativeFormat, bytes))) {
        m_reconfigurationTimer->start();
        return;
    }
    for (AudioFrame frame = m_resampler->takeFrame(); !frame.isNull(); frame = m_resampler->takeFrame())
        emit audioFrameReady(frame);
}

bool AudioEndpoint::event(QEvent* e)
{
    if (e->type() == kRefillEventType) {
        // A refill event posted by a stream that has since been destroyed can still arrive here.
        if (!m_ringBuffer) {
            m_reconfigurationTimer->start();
        } else if (isInput()) {
            drainCapturedAudio();
        } else if (readAudioFramesFromAudioFrameSource()) {
            armRefillRequest();
            checkPlayedOut();
        } else {
            // Nothing is armed after a failure, so no further refill is asked for until the
            // rebuild arms one.
            m_reconfigurationTimer->start();
        }
        return true;
    }
    if (e->type() == kFailureEventType) {
        destroyAudioContext();
        m_reconfigurationTimer->start();
        return true;
    }
    return QObject::event(e);
}

void AudioEndpoint::onAudioData(void* context, unsigned frames, void* buffer)
{
    auto* self = static_cast<AudioEndpoint*>(context);
    const int bytes = int(frames) * self->m_nativeFormat.bytesPerFrame();
    auto* data = static_cast<char*>(buffer);
    RingBuffer* ring = self->m_ringBuffer.get();
    if (self->isInput()) {
        if (ring != nullptr)
            ring->write(data, bytes); // what does not fit is dropped
    } else if (ring == nullptr) {
        std::memset(data, 0, size_t(bytes));
        return;
    } else {
        // If 1920 bytes are wanted and the ring holds 1000, the other 920 become silence, since
        // the device plays the whole buffer.
        const int n = ring->read(data, bytes);
        self->m_fader->process(data, n, ring->isEmpty());
        std::memset(data + n, 0, size_t(bytes - n));
        self->trackStreamPosition(n, bytes);
    }
    // Clearing the flag in the same step as reading it gives at most one event per arming, however
    // often the callback runs. postEvent takes ownership of the event.
    if (self->m_refillRequested.exchange(false, std::memory_order_acq_rel)) {
        if (QEvent* event = self->m_pendingRefillEvent.exchange(nullptr))
            QCoreApplication::postEvent(self, event, Qt::HighEventPriority);
    }
}

void AudioEndpoint::onAudioError(void* context)
{
    // Only posts: destroying the stream here would happen inside its own callback, on the thread
    // that has to end first.
    QCoreApplication::postEvent(static_cast<AudioEndpoint*>(context), new QEvent(QEvent::Type(kFailureEventType)),
                                Qt::HighEventPriority);
}

void AudioEndpoint::onAudioReconfigurationTimerTimeout(bool isRunning)
{
    recreateAudioContext();
    // start() arms the timer again if the rebuild failed, so a running endpoint keeps trying;
    // while the server is unreachable it just returns.
    if (isRunning)
        start();
}

void AudioEndpoint::onSoundServerReachableAgain()
{
    if (m_waitingForSoundServer) {
        // Cleared at once, so that start() and pause() stop deferring to the shared attempt.
        m_waitingForSoundServer = false;
        m_reconfigurationTimer->start();
    }
}

void AudioEndpoint::onSystemDefaultAudioDeviceChanged(bool isInput)
{
    // The signal covers both directions; a new default microphone must not interrupt a playing
    // output.
    if (isInput == this->isInput())
        m_reconfigurationTimer->start();
}

} // namespace audio_kit_impl
