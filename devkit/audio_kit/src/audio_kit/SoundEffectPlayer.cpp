#include "audio_kit/SoundEffectPlayer.h"

#include "audio_kit/audio_devices/WaveformFrameSource.h"
#include "audio_kit/AudioOutput.h"
#include "execution_monitor/ExecutionMonitor.h"

#include <QDebug>
#include <QTimer>

namespace sound_effect_player_cpp {

// The player while sounds are in progress; GUI thread only.
SoundEffectPlayer* currentPlayer = nullptr;

} // namespace sound_effect_player_cpp

void SoundEffectPlayer::play(const QString& fileName, const MediaDeviceInfo& device, double volume)
{
    using namespace sound_effect_player_cpp;
    if (currentPlayer == nullptr)
        currentPlayer = new SoundEffectPlayer();
    SoundEffectPlayer* player = currentPlayer;
    ++player->m_soundsInProgress;
    QMetaObject::invokeMethod(player->m_sounds, [player, fileName, device, volume]() {
        bool playing = false;
        ExecutionMonitor::execute([&]() { player->startSound(fileName, device, volume, &playing); });
        if (!playing)
            QMetaObject::invokeMethod(player, &SoundEffectPlayer::onSoundEnded, Qt::QueuedConnection);
    });
}

int SoundEffectPlayer::soundsInProgress()
{
    using namespace sound_effect_player_cpp;
    return currentPlayer == nullptr ? 0 : currentPlayer->m_soundsInProgress;
}

SoundEffectPlayer::SoundEffectPlayer()
    : m_sounds(new QObject)
{
    setObjectName(QStringLiteral("SoundEffectPlayerThread"));
    m_sounds->moveToThread(this);
    // Also a thread that ended early (an exception in its event loop) takes
    // no more sounds; those posted to it meanwhile go with the player.
    connect(this, &QThread::finished, this, &SoundEffectPlayer::onThreadEnded);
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
    delete m_sounds;
}

void SoundEffectPlayer::run()
{
    ExecutionMonitor::execute([this]() { exec(); });
    // Sounds still playing when the loop ended early stop here, on the
    // thread they belong to.
    qDeleteAll(m_sounds->children());
}

void SoundEffectPlayer::startSound(const QString& fileName, const MediaDeviceInfo& device, double volume,
                                   bool* playing)
{
    auto* source = new WaveformFrameSource(fileName, nullptr);
    if (!source->audioFrameFormat().isValid() || !source->hasMoreFrames()) {
        delete source;
        return;
    }
    const qint64 longestLifetimeMs = source->durationMs() + kLongestTailMs;
    AudioOutput* output = AudioOutput::create(audio_kit::SoundEffect, device, source, m_sounds);
    // From here on the output's end is the sound's end, whatever happens next.
    connect(output, &QObject::destroyed, this, &SoundEffectPlayer::onSoundEnded);
    *playing = true;
    connect(output, &AudioOutput::playedOut, output, &QObject::deleteLater);
    QTimer::singleShot(longestLifetimeMs, output, &QObject::deleteLater);
    output->setVolume(volume);
    output->start();
}

void SoundEffectPlayer::onSoundEnded()
{
    if (--m_soundsInProgress <= 0)
        release();
}

void SoundEffectPlayer::release()
{
    using namespace sound_effect_player_cpp;
    if (currentPlayer != this)
        return;
    currentPlayer = nullptr;
    // The thread still closes the last stream (and with it the connection
    // to the sound server): the GUI thread does not wait for that, the
    // player goes once the thread has ended.
    quit();
}

void SoundEffectPlayer::onThreadEnded()
{
    release();
    deleteLater();
}
