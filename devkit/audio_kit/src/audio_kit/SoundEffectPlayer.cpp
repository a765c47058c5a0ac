#include "audio_kit/SoundEffectPlayer.h"

#include "audio_kit/audio_devices/WaveformFrameSource.h"
#include "audio_kit/AudioOutput.h"
#include "audio_kit/audio_devices/impl/SoundServerReachability.h"
#include "execution_monitor/ExecutionMonitor.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace sound_effect_player_cpp {

// The player while sounds are in progress; GUI thread only.
SoundEffectPlayer* currentPlayer = nullptr;

// What the sounds' streams took and gave up is free, but the allocator keeps
// it in the memory pools of the player's thread and of the sound server's
// connection, for threads made later: a burst of sounds (a stalled GUI
// thread hands on its waiting messages at once) grew one more pool with
// every new player, for good, and a busy spell of overlapping sounds left
// its height in the pool. It goes back to the system when the last sound is
// over and, while sounds keep coming, every so often.
constexpr int kGiveMemoryBackMs = 30000;

void giveMemoryBack()
{
    malloc_trim(0);
}

} // namespace sound_effect_player_cpp

void SoundEffectPlayer::play(const QString& fileName, const MediaDeviceInfo& device, double volume)
{
    using namespace sound_effect_player_cpp;
    if (currentPlayer == nullptr)
        currentPlayer = new SoundEffectPlayer();
    SoundEffectPlayer* player = currentPlayer;
    ++player->m_soundsInProgress;
    HeldSound sound{fileName, device, volume, {}};
    sound.requested.start();
    QMetaObject::invokeMethod(player->m_sounds, [player, sound]() { player->startOrHold(sound); });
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
    using namespace sound_effect_player_cpp;
    QTimer memory;
    connect(&memory, &QTimer::timeout, &memory, &giveMemoryBack);
    memory.start(kGiveMemoryBackMs);
    QTimer heldSoundsExpiry;
    heldSoundsExpiry.setSingleShot(true);
    connect(&heldSoundsExpiry, &QTimer::timeout, &heldSoundsExpiry, [this]() { dropExpiredHeldSounds(); });
    m_heldSoundsExpiry = &heldSoundsExpiry;
    connect(&audio_kit_impl::SoundServerReachability::instance(),
            &audio_kit_impl::SoundServerReachability::reachableAgain, &heldSoundsExpiry,
            [this]() { startHeldSounds(); });
    ExecutionMonitor::execute([this]() { exec(); });
    memory.stop();
    heldSoundsExpiry.stop();
    m_heldSoundsExpiry = nullptr;
    m_heldSounds.clear();
    // Sounds still playing when the loop ended early stop here, on the
    // thread they belong to.
    qDeleteAll(m_sounds->children());
    giveMemoryBack();
}

void SoundEffectPlayer::startOrHold(const HeldSound& sound)
{
    // Without a server an output would only wait for it: the sound waits
    // as it was asked for instead, with nothing made for it, no file read.
    if (AudioOutput::isSoundServerReachable()) {
        startNow(sound);
        return;
    }
    m_heldSounds.append(sound);
    if (!m_heldSoundsExpiry->isActive())
        dropExpiredHeldSounds();
    // The server may have come back since the check, its news handled before
    // this sound was held.
    if (AudioOutput::isSoundServerReachable())
        startHeldSounds();
}

void SoundEffectPlayer::startHeldSounds()
{
    const QList<HeldSound> held = std::exchange(m_heldSounds, {});
    m_heldSoundsExpiry->stop();
    for (const HeldSound& sound : held)
        startNow(sound);
}

void SoundEffectPlayer::dropExpiredHeldSounds()
{
    // A sound that waited longer than this would be dropped when started.
    while (!m_heldSounds.isEmpty() && m_heldSounds.first().requested.elapsed() >= kLongestTailMs) {
        m_heldSounds.removeFirst();
        QMetaObject::invokeMethod(this, &SoundEffectPlayer::onSoundEnded, Qt::QueuedConnection);
    }
    if (!m_heldSounds.isEmpty())
        m_heldSoundsExpiry->start(int(std::max<qint64>(0, kLongestTailMs - m_heldSounds.first().requested.elapsed())));
}

void SoundEffectPlayer::startNow(const HeldSound& sound)
{
    bool playing = false;
    ExecutionMonitor::execute([&]() {
        startSound(sound.fileName, sound.device, sound.volume, sound.requested.elapsed(), &playing);
    });
    if (!playing)
        QMetaObject::invokeMethod(this, &SoundEffectPlayer::onSoundEnded, Qt::QueuedConnection);
}

void SoundEffectPlayer::startSound(const QString& fileName, const MediaDeviceInfo& device, double volume,
                                   qint64 waitedMs, bool* playing)
{
    auto* source = new WaveformFrameSource(fileName, nullptr);
    if (!source->audioFrameFormat().isValid() || !source->hasMoreFrames()) {
        delete source;
        return;
    }
    const qint64 longestLifetimeMs = source->durationMs() + kLongestTailMs - waitedMs;
    if (longestLifetimeMs < source->durationMs()) {
        qWarning().noquote() << "Sound dropped, requested" << waitedMs << "ms ago:" << fileName;
        delete source;
        return;
    }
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
    // to the sound server) and gives memory back: the GUI thread does not
    // wait for that, the player goes once the thread has ended.
    quit();
}

void SoundEffectPlayer::onThreadEnded()
{
    release();
    deleteLater();
}
