/*
 * Builds, loads and stores the eight alarm records of a profile together with the notification
 * corner and the audio device. A constant row table holds what is fixed for each event and its
 * defaults, and eventConfigs() lists the members in the same order, so a position in one stands
 * for the same event in the other. Construction first gives the records their names and then reads
 * an empty tree to apply the defaults; a later fromOpts reads stored values by those names.
 */
#include "config/EventsConfig.h"

#include "config/ConfigPhrases.h"

#include <iterator>

namespace events_config_cpp {

// Each record's fixed part and its defaults, in the order of the records.
struct EventRow
{
    const char* name;
    // A function rather than a text, so the translation is looked up when a section is made and
    // not during static initialization.
    const QString& (*displayName)();
    int soundId;
    bool playSound;
    bool showNotification;
    int notificationDurationInSeconds;
};

// Row order must match both eventConfigs() lists. Index 4, for example, pairs the newVisitor row
// with m_newVisitor, which starts without sound or notification and with 10 seconds.
const EventRow kEventRows[] = {
    {"visitorCall", &ConfigPhrases::visitorCall, 5, true, true, 60},
    {"opToOpCall", &ConfigPhrases::operatorToOperatorCall, 3, true, true, 60},
    {"userMessage", &ConfigPhrases::userMessage, 1, true, true, 15},
    {"systemMessage", &ConfigPhrases::systemMessage, 4, true, true, 15},
    {"newVisitor", &ConfigPhrases::newVisitorEnteredTheSite, 2, false, false, 10},
    {"operatorOnline", &ConfigPhrases::operatorComesOnline, 6, false, false, 15},
    {"operatorOffline", &ConfigPhrases::operatorGoesOffline, 7, false, false, 15},
    {"operatorAway", &ConfigPhrases::operatorGoesAway, 8, false, false, 15},
};

const QString kCornerKey = QStringLiteral("m_notificationsCorner");
const QString kDeviceIdKey = QStringLiteral("m_audioOutputDeviceId_v2");
const QString kDeviceNameKey = QStringLiteral("m_audioOutputDeviceName_v2");

} // namespace events_config_cpp

EventsConfig::EventsConfig()
    : ConfigSectionBase(QStringLiteral("events"))
{
    const QList<EventConfig*> records = eventConfigs();
    // The loop indexes the rows by the position in the list, so a new event needs a row, a place
    // in both lists and a new number here.
    static_assert(std::size(events_config_cpp::kEventRows) == 8);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const events_config_cpp::EventRow& row = events_config_cpp::kEventRows[i];
        *records[i] = EventConfig(QLatin1String(row.name), row.displayName(), row.soundId);
    }
    // Has to follow the loop, since records are read by name. It turns visitorCall from silent
    // with 0 seconds into sound and notification on with 60.
    fromOpts(Opts());
}

const QString& EventsConfig::staticClassName()
{
    static const QString name = QStringLiteral("EventsConfig");
    return name;
}

QList<const EventConfig*> EventsConfig::eventConfigs() const
{
    return {&m_visitorCall, &m_opToOpCall, &m_userMessage, &m_systemMessage,
            &m_newVisitor, &m_operatorOnline, &m_operatorOffline, &m_operatorAway};
}

QList<EventConfig*> EventsConfig::eventConfigs()
{
    return {&m_visitorCall, &m_opToOpCall, &m_userMessage, &m_systemMessage,
            &m_newVisitor, &m_operatorOnline, &m_operatorOffline, &m_operatorAway};
}

Opts EventsConfig::toOpts() const
{
    Opts opts;
    for (const EventConfig* record : eventConfigs())
        record->toOpts(&opts);
    opts.setInt32(events_config_cpp::kCornerKey, m_notificationsCorner);
    opts.setString(events_config_cpp::kDeviceIdKey, m_audioOutputDevice.id());
    opts.setString(events_config_cpp::kDeviceNameKey, m_audioOutputDevice.name());
    return opts;
}

void EventsConfig::fromOpts(const Opts& opts)
{
    // The rows supply the defaults on every load, so a key missing from the store resets its field
    // instead of keeping the earlier value.
    const QList<EventConfig*> records = eventConfigs();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const events_config_cpp::EventRow& row = events_config_cpp::kEventRows[i];
        records[i]->fromOpts(opts, row.playSound, row.showNotification, row.notificationDurationInSeconds);
    }
    m_notificationsCorner = opts.getInt32(events_config_cpp::kCornerKey, kAutomaticCorner);
    m_audioOutputDevice = MediaDeviceInfo(opts.getString(events_config_cpp::kDeviceIdKey, QString()),
                                          opts.getString(events_config_cpp::kDeviceNameKey, QString()));
}
