#pragma once

#include "application_config_core/Opts.h"

#include <QString>

// How the console alarms the operator about one kind of event: sound,
// raising and flashing the window, and a corner notification. The record is
// stored as a group named after it inside the events section; its keys carry
// no "m_" prefix. Name, display name and sound id are fixed, not stored.
class EventConfig
{
public:
    // The notification durations the options page offers, in seconds.
    static constexpr int kMinNotificationDurationSeconds = 1;
    static constexpr int kMaxNotificationDurationSeconds = 99;

    // An empty record: no sound, no notification, a duration of 0.
    EventConfig();
    EventConfig(const QString& name, const QString& displayName, int soundId);

    // Writes the stored fields into the child of the section's tree named after the record.
    void toOpts(Opts* sectionOpts) const;
    // Reads them from that child; the three defaults differ between events.
    void fromOpts(const Opts& sectionOpts, bool defaultPlaySound, bool defaultShowNotification,
                  int defaultNotificationDurationInSeconds);

    bool operator==(const EventConfig& other) const = default;

    const QString& name() const { return m_name; }
    const QString& displayName() const { return m_displayName; }
    // The built-in sound of the event.
    int soundId() const { return m_soundId; }

    bool playSound() const { return m_playSound; }
    void setPlaySound(bool value) { m_playSound = value; }
    // Percent.
    int soundVolume() const { return m_soundVolume; }
    void setSoundVolume(int percent) { m_soundVolume = percent; }
    bool useCustomSound() const { return m_useCustomSound; }
    void setUseCustomSound(bool value) { m_useCustomSound = value; }
    const QString& customSoundFilePathName() const { return m_customSoundFilePathName; }
    void setCustomSoundFilePathName(const QString& pathName) { m_customSoundFilePathName = pathName; }
    bool raiseConsole() const { return m_raiseConsole; }
    void setRaiseConsole(bool value) { m_raiseConsole = value; }
    bool flashInTaskBar() const { return m_flashInTaskBar; }
    void setFlashInTaskBar(bool value) { m_flashInTaskBar = value; }
    bool doNotFlashInTaskBarIfActive() const { return m_doNotFlashInTaskBarIfActive; }
    void setDoNotFlashInTaskBarIfActive(bool value) { m_doNotFlashInTaskBarIfActive = value; }
    bool showNotification() const { return m_showNotification; }
    void setShowNotification(bool value) { m_showNotification = value; }
    int notificationDurationInSeconds() const { return m_notificationDurationInSeconds; }
    void setNotificationDurationInSeconds(int seconds) { m_notificationDurationInSeconds = seconds; }
    // How long a notification stays: the stored seconds (any number a user
    // wrote into the settings) brought into the offered range, in ms.
    qint64 notificationDurationMillis() const;
    bool doNotShowNotificationIfActive() const { return m_doNotShowNotificationIfActive; }
    void setDoNotShowNotificationIfActive(bool value) { m_doNotShowNotificationIfActive = value; }

private:
    QString m_name;
    QString m_displayName;
    int m_soundId = 0;
    // The stored fields are set by fromOpts on construction.
    bool m_playSound;
    int m_soundVolume;
    bool m_useCustomSound;
    QString m_customSoundFilePathName;
    bool m_raiseConsole;
    bool m_flashInTaskBar;
    bool m_doNotFlashInTaskBarIfActive;
    bool m_showNotification;
    int m_notificationDurationInSeconds;
    bool m_doNotShowNotificationIfActive;
};
