#pragma once

#include "av_media_kit/MediaDeviceInfo.h"

#include <QElapsedTimer>
#include <QList>
#include <QThread>

class QTimer;

// Plays one WAV file once on one output device, fire and forget. One thread
// at high priority serves every sound that plays (each sound has an output
// stream of its own, and the sound system mixes them), so sounds overlap and
// a slow device never blocks the caller. The thread starts with the first
// sound and ends once the last sound is over, and the player goes when its
// thread has ended, so the caller never waits for it: a finished sound
// leaves nothing behind, and the memory its stream took goes back to the
// system. GUI thread only.
class SoundEffectPlayer : public QThread
{
    Q_OBJECT

public:
    // A sound's output ends once the sound has been played out on its
    // device; at the latest this long after the sound's nominal end, so that
    // a missing or stalled device holds no sound for ever. The nominal end
    // is counted from the request: a sound that waited (behind a stalled
    // sound server, say) has that much less time, and one that could not be
    // played out by then any more is dropped, so that sounds held up play
    // late by at most this much and never come all at once long after.
    static constexpr int kLongestTailMs = 5000;
    // Sounds held while no sound server is reachable go at most this much
    // after kLongestTailMs, together with those that expire meanwhile.
    static constexpr int kHeldSoundsExpireTogetherMs = 1000;

    static void play(const QString& fileName, const MediaDeviceInfo& device, double volume);

    // The sounds asked for that are not over yet; 0 when no player exists.
    static int soundsInProgress();

    ~SoundEffectPlayer() override;

protected:
    void run() override;

private:
    SoundEffectPlayer();

    // Player thread: starts the sound; *playing is set once the end of its
    // output is what ends the sound (a file that cannot play leaves it false).
    void startSound(const QString& fileName, const MediaDeviceInfo& device, double volume, qint64 waitedMs,
                    bool* playing);
    // A sound as asked for.
    struct Request
    {
        QString fileName;
        MediaDeviceInfo device;
        double volume = 1.0;
        QElapsedTimer requested;
    };
    // GUI thread: hands the sound to the player's thread. While no sound
    // server is reachable the sound is held here instead, until the server
    // is back or the sound too old to play, so that the player's thread
    // sleeps through an outage.
    void startOrHold(const Request& sound);
    void post(const Request& sound);
    void startHeldSounds();
    void dropExpiredHeldSounds();
    // GUI thread: a sound is over (played, or nothing to play).
    void onSoundEnded();
    // GUI thread: takes no more sounds and lets the thread end.
    void release();
    void onThreadEnded();

    // Lives on the player's thread; the sounds' outputs are its children.
    QObject* m_sounds;
    // GUI thread only; the held sounds oldest first, and the timer that
    // drops them once too old (those of a second at a time).
    int m_soundsInProgress = 0;
    QList<Request> m_heldSounds;
    QTimer* m_heldSoundsExpiry;
};
