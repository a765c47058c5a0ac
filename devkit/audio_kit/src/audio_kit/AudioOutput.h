#pragma once

#include "audio_kit/Mode.h"
#include "av_media_kit/MediaDeviceInfo.h"

#include <QList>
#include <QObject>

class AudioFrameSource;

// Plays the frames of a source on one output device. The output recovers
// from device failures by itself, so one made for a missing device stays
// silent rather than failing; nothing is reported to the caller.
class AudioOutput : public QObject
{
    Q_OBJECT

public:
    explicit AudioOutput(QObject* parent);

    // A new output that takes the frame source over.
    static AudioOutput* create(audio_kit::Mode mode, const MediaDeviceInfo& device, AudioFrameSource* frameSource,
                               QObject* parent);
    // The system default entry first (only when there is a default output
    // device), then every active output device; enumerated anew each call.
    static QList<MediaDeviceInfo> availableOutputDevices();
    // False from a failed connection to the sound server until it answers
    // again (the list above is empty meanwhile and no sound plays). Both
    // changes are announced as a change of the device list
    // (AudioDevicesMonitor::availableAudioDevicesChanged).
    static bool isSoundServerReachable();

    virtual const MediaDeviceInfo& device() const = 0;
    virtual void start() = 0;
    // Stops playing; start() resumes.
    virtual void stop() = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    // Milliseconds of audio between the frame source and the loudspeaker.
    virtual qint64 delayMs() const = 0;

signals:
    // The frame source is exhausted and its last frame has been played out
    // on the device. Emitted once; not while the device is missing or stalls.
    void playedOut();
};
