#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QThread>

namespace audio_kit_impl {
class AudioEndpoint;
}

// Records what the default sink plays, from its monitor, as 16-bit mono at
// 48 kHz, on a thread of its own so that a busy test thread loses nothing.
class MonitorRecorder
{
public:
    MonitorRecorder();
    ~MonitorRecorder();

    // Starts recording; true once the first audio arrived.
    bool start();
    void stop();
    QByteArray recording() const;

    // Frames from the first to the last one above 1 % of full scale, less
    // the runs of silence of 1 ms and more between them (the sink ran dry),
    // and the peak (of full scale).
    static int soundingFrames(const QByteArray& recording, double* peak);

private:
    QThread m_thread;
    QObject m_anchor;
    mutable QMutex m_lock;
    QByteArray m_recording;
    audio_kit_impl::AudioEndpoint* m_endpoint = nullptr;
};
