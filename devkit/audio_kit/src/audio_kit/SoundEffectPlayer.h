#pragma once

#include "av_media_kit/MediaDeviceInfo.h"

#include <QThread>

// Plays one WAV file once on one output device, fire and forget. One thread
// at high priority serves every sound that plays (each sound has an output
// stream of its own, and the sound system mixes them), so sounds overlap and
// a slow device never blocks the caller. The thread starts with the first
// sound and ends, with the player, once the last sound is over: a finished
// sound leaves nothing behind. GUI thread only.
class SoundEffectPlayer : public QThread
{
    Q_OBJECT

public:
    // Extra time the output lives after the sound's nominal end.
    static constexpr int kTailMs = 500;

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
    void startSound(const QString& fileName, const MediaDeviceInfo& device, double volume, bool* playing);
    // GUI thread: a sound is over (played, or nothing to play).
    void onSoundEnded();
    void release();

    // Lives on the player's thread; the sounds' outputs are its children.
    QObject* m_sounds;
    // GUI thread only.
    int m_soundsInProgress = 0;
};
