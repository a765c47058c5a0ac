#pragma once

#include "av_media_kit/MediaDeviceInfo.h"

#include <QObject>
#include <QString>

class EventConfig;
class Profile;

// Turns an event of one profile into a sound: the event's custom file or
// built-in sound, its volume and the profile's output device, played once
// on a thread of its own. One player per profile, a child of the profile.
// Callers decide whether the event wants a sound at all.
class NotificationSoundPlayer : public QObject
{
    Q_OBJECT

public:
    // The profile's player: its direct child of this class and object name,
    // made when missing.
    static NotificationSoundPlayer* instance(Profile* profile);

    // The event's sound on the profile's device at the event's volume.
    void play(const EventConfig& config);
    // The same on the given device (the one chosen on the options page);
    // false, and nothing played, while no sound server is reachable.
    bool playTest(const MediaDeviceInfo& device, const EventConfig& config);
    // The connection alarms, always at the file's own level.
    void playNotOnlineAlarm();
    void playUnstableChannelAlarm();

    // The profile's output device, read anew at every call.
    MediaDeviceInfo audioOutputDevice() const;

    // The file to play for the event, or an empty text for an unknown sound.
    static QString soundFilePathNameFrom(const EventConfig& config);
    // The sound folder, "/" and the file name.
    static QString soundFilePath(const QString& fileName);

private:
    explicit NotificationSoundPlayer(Profile* profile);

    void playEventSound(const MediaDeviceInfo& device, const EventConfig& config);
    void playSoundFile(const MediaDeviceInfo& device, const QString& filePath, double volume);
    void logPlaying(const MediaDeviceInfo& device, const QString& filePath, double volume);

    // The debug line of the last sound asked for and what it names: a busy
    // site asks for the same sound many times a second.
    struct PlayingLine
    {
        QString filePath;
        double volume = 0;
        MediaDeviceInfo device;
        QString profileName;
        QString text;
    };

    Profile* m_profile;
    PlayingLine m_playingLine;
};
