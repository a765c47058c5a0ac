#pragma once

#include "av_media_kit/MediaDeviceInfo.h"

#include <QList>
#include <QObject>

class EventConfig;
class Profile;

namespace options_dialog_impl {

// Tells of changes in the system's list of audio devices; its signal may be
// emitted from any thread, so receivers on the GUI thread get it queued.
class AudioDevicesWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void availableAudioDevicesChanged();
};

// What the Notifications page needs of the sound output: the output devices,
// word of their changes, whether the sound server answers and a test
// playback. The built-in implementation is
// the sound system's; tests install their own.
class AudioOutputNeeds
{
public:
    virtual ~AudioOutputNeeds() = default;

    // The default device first when the system has a default output, then
    // every active output device; empty when there is none.
    virtual QList<MediaDeviceInfo> availableOutputDevices() const = 0;
    // A watcher owned by the parent, announcing device changes while it lives.
    virtual AudioDevicesWatcher* createDevicesWatcher(QObject* parent) = 0;
    // Whether the sound server answers; its changes come as device changes.
    virtual bool isSoundServerReachable() const = 0;
    // Plays the event's sound once on the device: the custom file when chosen
    // and present, else the event's own sound, at its volume. False, and
    // nothing played, while no sound server is reachable.
    virtual bool playTest(Profile* profile, const MediaDeviceInfo& device, const EventConfig& config) = 0;

    // The installed implementation, or the sound system's.
    static AudioOutputNeeds* instance();
    // Not owned; null restores the built-in one.
    static void setInstance(AudioOutputNeeds* needs);
};

} // namespace options_dialog_impl
