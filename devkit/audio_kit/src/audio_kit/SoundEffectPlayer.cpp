#include "audio_kit/SoundEffectPlayer.h"

#include "audio_devices/WaveformFrameSource.h"
#include "audio_kit/AudioOutput.h"
#include "ExecutionMonitor.h"

#include <QDebug>
#include <QTimer>

void SoundEffectPlayer::play(const QString& fileName, const MediaDeviceInfo& device, double volume)
{
    new SoundEffectPlayer(fileName, device, volume);
}

SoundEffectPlayer::SoundEffectPlayer(const QString& fileName, const MediaDeviceInfo& device, double volume)
    : m_fileName(fileName), m_device(device), m_volume(volume)
{
    setObjectName(QStringLiteral("SoundEffectPlayerThread"));
    // A file that plays nothing starts no output, so nothing else would
    // ever release the player.
    connect(this, &QThread::finished, this, [this]() {
        if (m_playedNothing)
            deleteLater();
    });
    start(QThread::HighPriority);
}

SoundEffectPlayer::~SoundEffectPlayer()
{
    quit();
    if (!wait(2000)) {
        qCritical() << "Failed to gracefully wait for thread quit...";
        // Destroying a running thread would abort the program.
        wait();
    }
}

void SoundEffectPlayer::run()
{
    ExecutionMonitor::execute([this]() { playOnThisThread(); });
}

void SoundEffectPlayer::playOnThisThread()
{
    auto* source = new WaveformFrameSource(m_fileName, nullptr);
    if (!source->audioFrameFormat().isValid() || !source->hasMoreFrames()) {
        delete source;
        m_playedNothing = true;
        return;
    }
    const qint64 lifetimeMs = source->durationMs() + kTailMs;
    AudioOutput* output = AudioOutput::create(audio_kit::SoundEffect, m_device, source, nullptr);
    connect(output, &QObject::destroyed, this, &QObject::deleteLater);
    output->setVolume(m_volume);
    output->start();
    QTimer::singleShot(lifetimeMs, output, &QObject::deleteLater);
    exec();
}
