#pragma once

#include <QObject>

class QTimer;

namespace audio_kit_impl {

// Rebuilds a stream 500 ms after the last failure or device change: start()
// restarts the single shot, so a burst of triggers leads to one rebuild.
// It carries whether the stream should play, so a rebuild restores that.
class AudioReconfigurationTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kIntervalMs = 500;

    explicit AudioReconfigurationTimer(QObject* parent);

    void setRunning(bool isRunning) { m_isRunning = isRunning; }
    bool isRunning() const { return m_isRunning; }
    void start();
    void stop();
    bool isActive() const;

signals:
    void timeout(bool isRunning);

private slots:
    void onTimeout();

private:
    QTimer* m_timer;
    bool m_isRunning = false;
};

} // namespace audio_kit_impl
