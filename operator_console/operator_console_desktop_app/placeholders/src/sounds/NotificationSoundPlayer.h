#pragma once

// Stands in for the notification sound player until the audio output is built: it logs what it would play.

#include <QObject>
#include <QString>

class EventConfig;
class Profile;

// The notification sounds of one profile; a child of the profile.
class NotificationSoundPlayer : public QObject
{
    Q_OBJECT

public:
    // The profile's player: its direct child of this class and object name,
    // made when missing.
    static NotificationSoundPlayer* instance(Profile* profile);

    explicit NotificationSoundPlayer(Profile* profile);

    // The event's sound (the custom file when chosen and present, else its
    // built-in sound) at the event's volume.
    void play(const EventConfig& config);
    void playUnstableChannelAlarm();
    void playNotOnlineAlarm();

    // The file to play for the event, or an empty text.
    static QString soundFilePathNameFrom(const EventConfig& config);
    // The sound folder, "/" and the file name.
    static QString soundFilePath(const QString& fileName);

    // How many sounds were asked for, and the last file (for tests).
    int playCount() const { return m_playCount; }
    const QString& lastSoundFilePath() const { return m_lastSoundFilePath; }

private:
    void playSoundFile(const QString& filePath, double volume);

    Profile* m_profile;
    int m_playCount = 0;
    QString m_lastSoundFilePath;
};
