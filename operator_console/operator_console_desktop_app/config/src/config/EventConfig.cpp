/*
 * Moves one alarm record between memory and its own group in the events section's tree. The group
 * is found by the record's name, so the name has to be set before either direction runs and must
 * stay the same for stored settings to be found again. Defaults that differ between events are
 * handed in by EventsConfig, while the rest are fixed in fromOpts.
 */
#include "config/EventConfig.h"

#include <algorithm>

EventConfig::EventConfig()
    : EventConfig(QString(), QString(), 0)
{
}

EventConfig::EventConfig(const QString& name, const QString& displayName, int soundId)
    : m_name(name)
    , m_displayName(displayName)
    , m_soundId(soundId)
{
    // Gives the stored fields, which have no initializers, their first values; m_name is already
    // set by then, as fromOpts needs it. EventsConfig later replaces these neutral defaults with
    // the event's own.
    fromOpts(Opts(), false, false, 0);
}

void EventConfig::toOpts(Opts* sectionOpts) const
{
    Opts* opts = sectionOpts->child(m_name);
    opts->setBool(QStringLiteral("playSound"), m_playSound);
    opts->setInt32(QStringLiteral("soundVolume"), m_soundVolume);
    opts->setBool(QStringLiteral("useCustomSound"), m_useCustomSound);
    opts->setString(QStringLiteral("customSoundFilePathName"), m_customSoundFilePathName);
    opts->setBool(QStringLiteral("raiseConsole"), m_raiseConsole);
    opts->setBool(QStringLiteral("flashInTaskBar"), m_flashInTaskBar);
    opts->setBool(QStringLiteral("doNotFlashInTaskBarIfActive"), m_doNotFlashInTaskBarIfActive);
    opts->setBool(QStringLiteral("showNotification"), m_showNotification);
    opts->setInt32(QStringLiteral("notificationDurationInSeconds"), m_notificationDurationInSeconds);
    opts->setBool(QStringLiteral("doNotShowNotificationIfActive"), m_doNotShowNotificationIfActive);
}

void EventConfig::fromOpts(const Opts& sectionOpts, bool defaultPlaySound, bool defaultShowNotification,
                           int defaultNotificationDurationInSeconds)
{
    // A missing group reads as an empty tree, so every field below falls back to its default.
    const Opts opts = sectionOpts.getChild(m_name, Opts());
    m_playSound = opts.getBool(QStringLiteral("playSound"), defaultPlaySound);
    m_soundVolume = opts.getInt32(QStringLiteral("soundVolume"), 100);
    m_useCustomSound = opts.getBool(QStringLiteral("useCustomSound"), false);
    m_customSoundFilePathName = opts.getString(QStringLiteral("customSoundFilePathName"), QString());
    m_raiseConsole = opts.getBool(QStringLiteral("raiseConsole"), false);
    m_flashInTaskBar = opts.getBool(QStringLiteral("flashInTaskBar"), true);
    m_doNotFlashInTaskBarIfActive = opts.getBool(QStringLiteral("doNotFlashInTaskBarIfActive"), true);
    m_showNotification = opts.getBool(QStringLiteral("showNotification"), defaultShowNotification);
    m_notificationDurationInSeconds = opts.getInt32(QStringLiteral("notificationDurationInSeconds"),
                                                    defaultNotificationDurationInSeconds);
    m_doNotShowNotificationIfActive = opts.getBool(QStringLiteral("doNotShowNotificationIfActive"), true);
}

qint64 EventConfig::notificationDurationMillis() const
{
    // Only the result is clamped, the stored number stays as written: 0 gives 1000 ms, 60 gives
    // 60000 and 500 gives 99000.
    const int seconds =
        std::clamp(m_notificationDurationInSeconds, kMinNotificationDurationSeconds, kMaxNotificationDurationSeconds);
    return qint64(seconds) * 1000;
}
