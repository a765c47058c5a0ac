/*
 * Turns an event's configuration into one request to SoundEffectPlayer, made of a file, a device
 * and a volume factor. play, playTest and the two alarms differ in where these three come from,
 * and all of them end in playSoundFile, which logs the request before it plays. The profile serves
 * as the registry: instance() searches its direct children by object name, and the profile owns
 * what is found or made there. Besides the profile pointer, only the debug line of the last sound
 * is kept between calls.
 */
#include "notification_sounds/NotificationSoundPlayer.h"

#include "app_dirs/AppDirs.h"
#include "application_config_core/Profile.h"
#include "audio_kit/AudioOutput.h"
#include "audio_kit/SoundEffectPlayer.h"
#include "av_media_kit/MediaDeviceInfo.h"
#include "config/EventConfig.h"
#include "config/EventsConfig.h"
#include "qtaux_core/prime/DebugText.h"
#include "qtaux_core/prime/StringUtil.h"

#include <QDebug>
#include <QFileInfo>

namespace notification_sound_player_cpp {

// Worked out once and then shared. The search in instance() and the naming in the constructor must
// use the same text, or every call would make another player.
const QString& playerObjectName()
{
    static const QString name =
        StringUtil::fullClassNameFromFullMethodName(QStringLiteral("NotificationSoundPlayer::instance"));
    return name;
}

} // namespace notification_sound_player_cpp

NotificationSoundPlayer* NotificationSoundPlayer::instance(Profile* profile)
{
    using namespace notification_sound_player_cpp;
    auto* found = profile->findChild<NotificationSoundPlayer*>(playerObjectName(), Qt::FindDirectChildrenOnly);
    if (found != nullptr)
        return found;
    return new NotificationSoundPlayer(profile);
}

NotificationSoundPlayer::NotificationSoundPlayer(Profile* profile)
    : QObject(profile)
    , m_profile(profile)
{
    using namespace notification_sound_player_cpp;
    setObjectName(playerObjectName());
}

void NotificationSoundPlayer::play(const EventConfig& config)
{
    playEventSound(audioOutputDevice(), config);
}

bool NotificationSoundPlayer::playTest(const MediaDeviceInfo& device, const EventConfig& config)
{
    // Asked before anything is logged or played, so that the caller can tell the user. True means
    // that the request was passed on, not that a sound was heard.
    if (!AudioOutput::isSoundServerReachable()) {
        qDebug() << "No test sound for profile" << m_profile->profileName() << ": no sound server is reachable";
        return false;
    }
    playEventSound(device, config);
    return true;
}

void NotificationSoundPlayer::playNotOnlineAlarm()
{
    playSoundFile(audioOutputDevice(), soundFilePath(QStringLiteral("not-online-alarm.wav")), 1.0);
}

void NotificationSoundPlayer::playUnstableChannelAlarm()
{
    playSoundFile(audioOutputDevice(), soundFilePath(QStringLiteral("unstable-channel-alarm.wav")), 1.0);
}

MediaDeviceInfo NotificationSoundPlayer::audioOutputDevice() const
{
    return EventsConfig::getFrom(m_profile).audioOutputDevice();
}

QString NotificationSoundPlayer::soundFilePathNameFrom(const EventConfig& config)
{
    // isFile() is false for an empty path, a folder and a missing file, so all of these fall back
    // to the built-in sound instead of silence.
    if (config.useCustomSound() && QFileInfo(config.customSoundFilePathName()).isFile())
        return config.customSoundFilePathName();
    // The order is the mapping from sound id to file, with ids starting at 1: id 5 takes index 4,
    // visitor-call.wav. Moving an entry changes the sound of every event that holds its id.
    static const QStringList builtInFiles{
        QStringLiteral("message.wav"),
        QStringLiteral("new-visitor-alert.wav"),
        QStringLiteral("operator-call.wav"),
        QStringLiteral("system-message.wav"),
        QStringLiteral("visitor-call.wav"),
        QStringLiteral("operator-online.wav"),
        QStringLiteral("operator-offline.wav"),
        QStringLiteral("operator-away.wav"),
    };
    const int soundId = config.soundId();
    // Only 1 to 8 are valid. Any other id is logged and gives a null string, which playEventSound
    // takes as nothing to play.
    if (soundId < 1 || soundId > builtInFiles.size()) {
        qCritical().noquote() << "Unexpected soundId=" + QString::number(soundId);
        return QString();
    }
    return soundFilePath(builtInFiles.at(soundId - 1));
}

QString NotificationSoundPlayer::soundFilePath(const QString& fileName)
{
    return AppDirs::instance().soundDir() + QLatin1Char('/') + fileName;
}

void NotificationSoundPlayer::playEventSound(const MediaDeviceInfo& device, const EventConfig& config)
{
    const QString path = soundFilePathNameFrom(config);
    if (path.isEmpty())
        return;
    // The event holds a percentage and the player takes a factor, so 50 becomes 0.5.
    playSoundFile(device, path, config.soundVolume() / 100.0);
}

void NotificationSoundPlayer::playSoundFile(const MediaDeviceInfo& device, const QString& filePath, double volume)
{
    logPlaying(device, filePath, volume);
    SoundEffectPlayer::play(filePath, device, volume);
}

void NotificationSoundPlayer::logPlaying(const MediaDeviceInfo& device, const QString& filePath, double volume)
{
    const QLoggingCategory& category = *QLoggingCategory::defaultCategory();
    // Leaves before anything is compared or built, so sounds cost next to nothing here while debug
    // output is off.
    if (!category.isDebugEnabled())
        return;
    const QString profileName = m_profile->profileName();
    PlayingLine& line = m_playingLine;
    // A null text marks a line that was never built. The profile name is compared as well, because
    // a profile can be renamed while its player lives on.
    if (line.text.isNull() || line.filePath != filePath || !(line.volume == volume) || !(line.device == device)
        || line.profileName != profileName) {
        QString text;
        {
            // The inner block destroys the stream before the text is read and trimmed.
            QDebug stream(&text);
            stream << "Playing" << filePath << "at volume" << volume << "on" << device.toString() << "for profile"
                   << profileName;
        }
        // QDebug puts a space after each item; the one after the last is cut, so the line equals
        // what a plain qDebug() statement prints.
        if (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        line = PlayingLine{filePath, volume, device, profileName, text};
    }
    QTAUX_DEBUG_TEXT(category, line.text);
}
