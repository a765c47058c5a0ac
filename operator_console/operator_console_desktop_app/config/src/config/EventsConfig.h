#pragma once

#include "application_config_core/ConfigSectionBase.h"
#include "av_media_kit/MediaDeviceInfo.h"
#include "config/EventConfig.h"

#include <QList>

// How one profile alarms the operator: one record per kind of event (in a
// fixed order), the screen corner of notifications and the audio device of
// notification sounds. Display names are taken in the display language of
// the moment the section is made.
class EventsConfig : public ConfigSectionBase<EventsConfig>
{
public:
    // 0 to 3 are the corners in the order of Qt::Corner; any other value
    // lets the notifications choose from the task bar's position.
    static constexpr int kAutomaticCorner = 4;

    EventsConfig();

    static const QString& staticClassName();

    Opts toOpts() const override;
    void fromOpts(const Opts& opts) override;

    bool operator==(const EventsConfig& other) const = default;

    // The eight records, "visitorCall" first and "operatorAway" last.
    QList<const EventConfig*> eventConfigs() const;
    QList<EventConfig*> eventConfigs();

    const EventConfig& visitorCall() const { return m_visitorCall; }
    EventConfig& visitorCall() { return m_visitorCall; }
    const EventConfig& opToOpCall() const { return m_opToOpCall; }
    EventConfig& opToOpCall() { return m_opToOpCall; }
    const EventConfig& userMessage() const { return m_userMessage; }
    EventConfig& userMessage() { return m_userMessage; }
    const EventConfig& systemMessage() const { return m_systemMessage; }
    EventConfig& systemMessage() { return m_systemMessage; }
    const EventConfig& newVisitor() const { return m_newVisitor; }
    EventConfig& newVisitor() { return m_newVisitor; }
    const EventConfig& operatorOnline() const { return m_operatorOnline; }
    EventConfig& operatorOnline() { return m_operatorOnline; }
    const EventConfig& operatorOffline() const { return m_operatorOffline; }
    EventConfig& operatorOffline() { return m_operatorOffline; }
    const EventConfig& operatorAway() const { return m_operatorAway; }
    EventConfig& operatorAway() { return m_operatorAway; }

    int notificationsCorner() const { return m_notificationsCorner; }
    void setNotificationsCorner(int corner) { m_notificationsCorner = corner; }
    // Empty id and name stand for the system's default device.
    const MediaDeviceInfo& audioOutputDevice() const { return m_audioOutputDevice; }
    void setAudioOutputDevice(const MediaDeviceInfo& device) { m_audioOutputDevice = device; }

private:
    EventConfig m_visitorCall;
    EventConfig m_opToOpCall;
    EventConfig m_userMessage;
    EventConfig m_systemMessage;
    EventConfig m_newVisitor;
    EventConfig m_operatorOnline;
    EventConfig m_operatorOffline;
    EventConfig m_operatorAway;
    int m_notificationsCorner = kAutomaticCorner;
    MediaDeviceInfo m_audioOutputDevice;
};
