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
    Request sound{fileName, device, volume, {}};
    sound.requested.start();
    player->startOrHold(sound);
}

int SoundEffectPlayer::soundsInProgress()
{
    using namespace sound_effect_player_cpp;
    return currentPlayer == nullptr ? 0 : currentPlayer->m_soundsInProgress;
}

SoundEffectPlayer::SoundEffectPlayer()
    : m_sounds(new QObject)
    , m_heldSoundsExpiry(new QTimer(this))
{
    using audio_kit_impl::SoundServerReachability;
    m_heldSoundsExpiry->setSingleShot(true);
    connect(m_heldSoundsExpiry, &QTimer::timeout, this, &SoundEffectPlayer::dropExpiredHeldSounds);
    connect(&SoundServerReachability::instance(), &SoundServerReachability::reachableAgain, this,
            &SoundEffectPlayer::startHeldSounds, Qt::QueuedConnection);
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
    ExecutionMonitor::execute([this]() { exec(); });
    memory.stop();
    // Sounds still playing when the loop ended early stop here, on the
    // thread they belong to.
    qDeleteAll(m_sounds->children());
    giveMemoryBack();
}

void SoundEffectPlayer::startOrHold(const Request& sound)
{
    // Without a server an output would only wait for it, on a thread woken
    // for every sound: the sound waits as it was asked for instead, with
    // nothing made for it and no file read.
    if (AudioOutput::isSoundServerReachable()) {
        post(sound);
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

void SoundEffectPlayer::post(const Request& sound)
{
    QMetaObject::invokeMethod(m_sounds, [this, sound]() {
        bool playing = false;
        ExecutionMonitor::execute([&]() {
            startSound(sound.fileName, sound.device, sound.volume, sound.requested.elapsed(), &playing);
        });
        if (!playing)
            QMetaObject::invokeMethod(this, &SoundEffectPlayer::onSoundEnded, Qt::QueuedConnection);
    });
}

void SoundEffectPlayer::startHeldSounds()
{
    // Those past their time go as the expiry would have taken them.
    dropExpiredHeldSounds();
    m_heldSoundsExpiry->stop();
    const QList<Request> held = std::exchange(m_heldSounds, {});
    for (const Request& sound : held)
        post(sound);
}

void SoundEffectPlayer::dropExpiredHeldSounds()
{
    // A sound that waited longer than this would be dropped when started.
    int expired = 0;
    while (!m_heldSounds.isEmpty() && m_heldSounds.first().requested.elapsed() >= kLongestTailMs) {
        m_heldSounds.removeFirst();
        ++expired;
    }
    // The sounds of a little while expire together, in one wake-up: at a
    // busy site they are asked for many times a second.
    if (!m_heldSounds.isEmpty())
        m_heldSoundsExpiry->start(int(std::max<qint64>(0, kLongestTailMs - m_heldSounds.first().requested.elapsed()))
                                  + kHeldSoundsExpireTogetherMs);
    for (int i = 0; i < expired; ++i)
        onSoundEnded();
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
