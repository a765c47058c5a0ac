#pragma once

#include "av_media_kit/MediaDeviceInfo.h"

#include <QThread>

// Plays one WAV file once on one output device, fire and forget: every play
// has a thread of its own (so sounds overlap and a slow device never blocks
// the caller) and the player removes itself when the sound is over.
class SoundEffectPlayer : public QThread
{
    Q_OBJECT

public:
    // Extra time the output lives after the sound's nominal end.
    static constexpr int kTailMs = 500;

    static void play(const QString& fileName, const MediaDeviceInfo& device, double volume);

    ~SoundEffectPlayer() override;

protected:
    void run() override;

private:
    SoundEffectPlayer(const QString& fileName, const MediaDeviceInfo& device, double volume);

    void playOnThisThread();

    const QString m_fileName;
    const MediaDeviceInfo m_device;
    const double m_volume;
    // Set by the thread before it ends without playing.
    bool m_playedNothing = false;
};
