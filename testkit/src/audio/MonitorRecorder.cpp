/*
 * Keeps an AudioEndpoint in loopback mode on a private thread and gathers its frames in one
 * buffer. m_anchor lives on that thread, and start() and stop() post blocking calls to it, so the
 * endpoint is created, started and deleted there and nowhere else. The buffer is shared between
 * the two threads and is touched only under m_lock.
 */
#include "audio/MonitorRecorder.h"

#include "audio_kit/audio_devices/impl/AudioEndpoint.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <cmath>

using audio_kit_impl::AudioEndpoint;
using av_media_kit::AudioFrame;

MonitorRecorder::MonitorRecorder()
{
    m_anchor.moveToThread(&m_thread);
    m_thread.start();
}

MonitorRecorder::~MonitorRecorder()
{
    // The endpoint has to go while the event loop still runs: after quit() the blocking call in
    // stop() would never return.
    stop();
    m_thread.quit();
    m_thread.wait();
}

bool MonitorRecorder::start()
{
    QMetaObject::invokeMethod(
        &m_anchor, [this]() {
            m_endpoint = new AudioEndpoint(audio_kit::Loopback, MediaDeviceInfo(), nullptr, nullptr);
            QObject::connect(m_endpoint, &AudioEndpoint::audioFrameReady, m_endpoint, [this](const AudioFrame& frame) {
                QMutexLocker locker(&m_lock);
                m_recording.append(frame.data());
            });
            m_endpoint->start();
        },
        Qt::BlockingQueuedConnection);
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (!recording().isEmpty())
            return true;
        QThread::msleep(10);
    }
    return false;
}

void MonitorRecorder::stop()
{
    QMetaObject::invokeMethod(
        &m_anchor, [this]() {
            delete m_endpoint;
            m_endpoint = nullptr;
        },
        Qt::BlockingQueuedConnection);
}

QByteArray MonitorRecorder::recording() const
{
    // The copy shares its data until the next append, so the lock is held only briefly.
    QMutexLocker locker(&m_lock);
    return m_recording;
}

int MonitorRecorder::soundingFrames(const QByteArray& recording, double* peak)
{
    // A run of silence this long is no zero crossing of a tone but a moment
    // in which a loaded machine let the sink run dry: it is not counted.
    constexpr int kGapFrames = 48; // 1 ms at 48 kHz
    const auto* samples = reinterpret_cast<const qint16*>(recording.constData());
    int first = -1;
    int last = -1;
    int loudest = 0;
    int gaps = 0;
    for (int i = 0; i < int(recording.size() / 2); ++i) {
        const int level = std::abs(int(samples[i]));
        loudest = std::max(loudest, level);
        // For example, loud samples at 0 to 99 and 148 to 199 leave a gap of 148 - 99 - 1 = 48
        // frames, which counts as a dry run: 200 - 48 = 152.
        if (level > 327) {
            if (last >= 0 && i - last - 1 >= kGapFrames)
                gaps += i - last - 1;
            first = first < 0 ? i : first;
            last = i;
        }
    }
    *peak = loudest / 32768.0;
    return first < 0 ? 0 : last - first + 1 - gaps;
}
