/*
 * Sounds the visitor-call alarm from a timer that starts with the object and is not stopped when
 * calls end. Each tick looks at the model's rooms and the profile's settings afresh, so no call is
 * remembered here and the sound ceases by itself once no talker room is calling. A new calling
 * room or changed event settings go through the restart, which shifts the timer's phase and ticks
 * at once.
 */
#include "main_window/impl/VisitorCallAlarmer.h"

#include "application_config_core/Profile.h"
#include "config/EventsConfig.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"

#include <QDebug>
#include <QList>
#include <QTimer>

#include <algorithm>

namespace main_window_impl {

VisitorCallAlarmer::VisitorCallAlarmer(Profile* profile, Model* model, QObject* parent)
    : VisitorCallAlarmer(profile, model, AlarmEffects::standard(), parent)
{
}

VisitorCallAlarmer::VisitorCallAlarmer(Profile* profile, Model* model, const AlarmEffects& effects, QObject* parent)
    : QObject(parent)
    , m_profile(profile)
    , m_model(model)
    , m_timer(new QTimer(this))
    , m_effects(effects)
{
    m_timer->setObjectName(QStringLiteral("visitorCallRepeatTimer"));
    connect(m_profile, &Profile::profileUpdated, this, &VisitorCallAlarmer::onProfileUpdated);
    connect(m_model, &Model::modelEvent, this, &VisitorCallAlarmer::onModelEvent);
    m_timer->setInterval(kRepeatIntervalMillis);
    connect(m_timer, &QTimer::timeout, this, &VisitorCallAlarmer::tick);
    m_timer->start();
}

void VisitorCallAlarmer::onModelEvent(const ModelEvent& modelEvent)
{
    if (modelEvent.type() != ModelEventType::RoomCreatedModelEvent)
        return;
    const auto& event = static_cast<const RoomCreatedModelEvent&>(modelEvent);
    const Room* room = m_model->roomPool()->roomByRoomId(event.roomId());
    if (room == nullptr) {
        qCritical().noquote() << "Room not fount by roomId=" + QString::number(event.roomId());
        return;
    }
    // A room that starts to call after its creation is not caught here; the next periodic tick
    // finds it.
    if (room->relationType() == RoomRelationType::Talker && room->status() == RoomStatus::VisitorCalling)
        restartAndTick();
}

void VisitorCallAlarmer::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Sections are compared because the signal also comes for saves of unrelated settings, which
    // would otherwise sound early.
    if (EventsConfig::getFrom(event.oldConfigSections()) != EventsConfig::getFrom(event.newConfigSections()))
        restartAndTick();
}

void VisitorCallAlarmer::restartAndTick()
{
    // Starting a running timer begins its period anew, so the next repeat comes 4000 ms after this
    // sound, not moments later.
    m_timer->start();
    tick();
}

void VisitorCallAlarmer::tick()
{
    const QList<Room*>& rooms = m_model->roomPool()->rooms();
    const bool callWaits = std::any_of(rooms.cbegin(), rooms.cend(), [](const Room* room) {
        return room->relationType() == RoomRelationType::Talker && room->status() == RoomStatus::VisitorCalling;
    });
    if (!callWaits)
        return;
    const EventConfig& visitorCall = EventsConfig::getFrom(m_profile).visitorCall();
    if (visitorCall.playSound())
        m_effects.playSound(m_profile, visitorCall);
}

} // namespace main_window_impl
