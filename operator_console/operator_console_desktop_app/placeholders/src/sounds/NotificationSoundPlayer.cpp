/*
 * Picks the sound file for an event or an alarm and records the request without producing audio.
 * Events go through soundFilePathNameFrom, alarms use fixed files at full volume, and both end in
 * playSoundFile, which counts, remembers and logs the path.
 */
#include "sounds/NotificationSoundPlayer.h"

#include "application_config_core/Profile.h"
#include "config/EventConfig.h"
#include "prime/StandardDirs.h"

#include <QDebug>
#include <QFileInfo>

NotificationSoundPlayer* NotificationSoundPlayer::instance(Profile* profile)
{
    // Must equal the object name set in the constructor; if the two differed, the search would
    // miss and every call would make another player.
    const QString name = QStringLiteral("NotificationSoundPlayer");
    auto* found = profile->findChild<NotificationSoundPlayer*>(name, Qt::FindDirectChildrenOnly);
    if (found != nullptr)
        return found;
    return new NotificationSoundPlayer(profile);
}

NotificationSoundPlayer::NotificationSoundPlayer(Profile* profile) : QObject(profile), m_profile(profile)
{
    setObjectName(QStringLiteral("NotificationSoundPlayer"));
}

void NotificationSoundPlayer::play(const EventConfig& config)
{
    const QString path = soundFilePathNameFrom(config);
    if (path.isEmpty())
        return;
    // Turns percent into a factor, 40 into 0.4; the 100.0 keeps the division in floating point.
    playSoundFile(path, config.soundVolume() / 100.0);
}

void NotificationSoundPlayer::playUnstableChannelAlarm()
{
    playSoundFile(soundFilePath(QStringLiteral("unstable-channel-alarm.wav")), 1.0);
}

void NotificationSoundPlayer::playNotOnlineAlarm()
{
    playSoundFile(soundFilePath(QStringLiteral("not-online-alarm.wav")), 1.0);
}

QString NotificationSoundPlayer::soundFilePathNameFrom(const EventConfig& config)
{
    // A custom path that is missing or names a folder falls through to the built-in sound.
    if (config.useCustomSound() && QFileInfo(config.customSoundFilePathName()).isFile())
        return config.customSoundFilePathName();
    // The position gives the meaning: a sound id is its index plus one, so reordering the list
    // would change what stored ids play.
    static const QStringList builtInFiles{
        QStringLiteral("message.wav"),         QStringLiteral("new-visitor-alert.wav"),
        QStringLiteral("operator-call.wav"),   QStringLiteral("system-message.wav"),
        QStringLiteral("visitor-call.wav"),    QStringLiteral("operator-online.wav"),
        QStringLiteral("operator-offline.wav"), QStringLiteral("operator-away.wav"),
    };
    const int soundId = config.soundId();
    // Ids 1 to 8 are valid: 1 gives message.wav and 8 gives operator-away.wav. For 0 or 9 the
    // empty result makes play return before anything is counted.
    if (soundId < 1 || soundId > builtInFiles.size()) {
        qCritical().noquote() << "Unexpected soundId=" + QString::number(soundId);
        return QString();
    }
    return soundFilePath(builtInFiles.at(soundId - 1));
}

QString NotificationSoundPlayer::soundFilePath(const QString& fileName)
{
    return StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/sound/") + fileName;
}

void NotificationSoundPlayer::playSoundFile(const QString& filePath, double volume)
{
    // Counts requests, not sounds heard; whether the file exists is not checked here.
    ++m_playCount;
    m_lastSoundFilePath = filePath;
    qDebug().noquote() << "No audio output yet; not playing" << filePath << "at volume" << volume << "for profile"
                       << m_profile->profileName();
}
