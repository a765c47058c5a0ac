/*
 * Turns model events into alarms. The constructor subscribes to the model, onModelEvent picks a
 * handler by event type, and the handler looks up what the event's ids name and drops whatever
 * needs no attention. An alarm method then copies one event's settings and applies them in a fixed
 * order: sound, corner notification, window. The visitor call departs from this, since its sound
 * belongs to the VisitorCallAlarmer created here with the same effects.
 */
#include "main_window/impl/EventAlarmer.h"

#include "main_window/MainWindow.h"
#include "main_window/impl/VisitorCallAlarmer.h"

#include "application_config_core/Profile.h"
#include "config/EventsConfig.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/OperatorModelEvents.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/TextMessageModelEvents.h"
#include "model_core/model_events/VisitorModelEvents.h"
#include "corner_notifications/CornerNotifications.h"
#include "view_context/ViewContext.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDebug>

namespace main_window_impl {

// The null pointer tells the other constructor to create the corner notifications itself.
EventAlarmer::EventAlarmer(ViewContext* viewContext, QObject* parent)
    : EventAlarmer(viewContext, AlarmEffects::standard(), nullptr, parent)
{
}

// The visitor call alarmer is given the effects parameter and not m_effects: members are
// initialised in the order of their declaration, and m_effects is declared last, so it does not
// exist yet at that point.
EventAlarmer::EventAlarmer(ViewContext* viewContext, const AlarmEffects& effects,
                           CornerNotifications* cornerNotifications, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
    , m_visitorCallAlarmer(new VisitorCallAlarmer(viewContext->profile(), viewContext->model(), effects, this))
    , m_cornerNotifications(cornerNotifications)
    , m_effects(effects)
{
    // Notifications passed in become a child of the alarmer and are deleted with it.
    if (m_cornerNotifications == nullptr)
        m_cornerNotifications = CornerNotifications::create(viewContext, this);
    else
        m_cornerNotifications->setParent(this);
    connect(m_viewContext->model(), &Model::modelEvent, this, &EventAlarmer::onModelEvent);
}

void EventAlarmer::onModelEvent(const ModelEvent& modelEvent)
{
    // The casts are unchecked: each case must name the event class that belongs to its enumerator.
    // Event types not listed raise no alarm.
    switch (modelEvent.type().value()) {
    case ModelEventType::OperatorPoolUpdatedModelEvent:
        handle(static_cast<const OperatorPoolUpdatedModelEvent&>(modelEvent));
        break;
    case ModelEventType::RoomCreatedModelEvent:
        handle(static_cast<const RoomCreatedModelEvent&>(modelEvent));
        break;
    case ModelEventType::VisitorPoolUpdatedModelEvent:
        handle(static_cast<const VisitorPoolUpdatedModelEvent&>(modelEvent));
        break;
    case ModelEventType::TextMessageCreatedModelEvent:
        handle(static_cast<const TextMessageCreatedModelEvent&>(modelEvent));
        break;
    default:
        break;
    }
}

// Alarms for a new message only in a room where this operator is a talker. The event carries ids
// alone, so the room and the message are looked up first; a failed lookup is logged and ends the
// handling.
void EventAlarmer::handle(const TextMessageCreatedModelEvent& event)
{
    Model* model = m_viewContext->model();
    const Room* room = model->roomPool()->roomByRoomId(event.roomId());
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(event.roomId());
        return;
    }
    if (room->relationType() != RoomRelationType::Talker)
        return;
    const TextMessage message = room->textMessagePool()->textMessageByTextMessageId(event.textMessageId());
    if (message.isNull()) {
        qCritical().noquote() << ModelUtil::textMessageNotFoundText(event.textMessageId());
        return;
    }
    // Authorship is judged by session id, so what this session sends stays silent. So does a
    // message created before the room's state is loaded, or in a room whose visitor was missed.
    const bool isMine = message.originatorSessionId() == model->myOperatorSessionId();
    if (!room->isRoomStateLoaded() || room->status() == RoomStatus::VisitorMissed || isMine)
        return;
    if (message.messageType() == TextMessageType::System)
        alarmSystemMessage(room->roomId(), event.textMessageId());
    else
        alarmUserMessage(room->roomId(), event.textMessageId());
}

// Alarms for a new room only if this operator is a talker in it, it is not proactive, and the
// console state is already loaded. Rooms created during the initial load therefore stay silent.
void EventAlarmer::handle(const RoomCreatedModelEvent& event)
{
    Model* model = m_viewContext->model();
    const Room* room = model->roomPool()->roomByRoomId(event.roomId());
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(event.roomId());
        return;
    }
    if (room->relationType() != RoomRelationType::Talker || room->isProactive()
        || !model->isOperatorConsoleStateLoaded())
        return;
    // The status only separates the two kinds of call: a room created with any status other than
    // VisitorCalling takes the operator call alarm.
    if (room->status() == RoomStatus::VisitorCalling)
        alarmVisitorCall(room->roomId());
    else
        alarmOperatorCall(room->roomId());
}

// Updates that create no visitor are ignored, and so are visitors created while the pool is still
// loading. The whole list makes one alarm: three new ids in one event give one sound, not three.
void EventAlarmer::handle(const VisitorPoolUpdatedModelEvent& event)
{
    if (event.createdVisitorIds().isEmpty())
        return;
    if (m_viewContext->model()->visitorPool()->isLoading())
        return;
    alarmNewVisitors(event.createdVisitorIds());
}

// The event holds the operators as they were before the update, and the pool holds them as they
// are now. Comparing the two finds presence changes: Online before and Away now raises the away
// alarm, while an update that leaves the presence alone raises none.
void EventAlarmer::handle(const OperatorPoolUpdatedModelEvent& event)
{
    const OperatorPool* pool = m_viewContext->model()->operatorPool();
    for (const Operator& previous : event.oldUpdatedOperators()) {
        // Looked up again on each pass, because an alarm may change the operator list; a pointer
        // from an earlier pass must not be kept. An operator missing from the pool is logged and
        // the rest are still handled.
        const Operator* current = pool->operatorByOperatorNumber(previous.operatorNumber());
        if (current == nullptr) {
            qCritical().noquote() << ModelUtil::operatorNotFoundText(previous.operatorNumber());
            continue;
        }
        if (current->presenceStatus() != previous.presenceStatus())
            onOperatorPresenceChanged(*current);
    }
}

// Each alarm works on a copy of its event's record (and of what it needs of
// the operator): playing the sound may save the profile, which replaces its
// sections, or change the operator list.
void EventAlarmer::onOperatorPresenceChanged(const Operator& op)
{
    // A change of this session's own presence is not announced to its operator.
    if (op.operatorSessionId() == m_viewContext->model()->myOperatorSessionId())
        return;
    const EventsConfig& eventsConfig = EventsConfig::getFrom(m_viewContext->profile());
    EventConfig record;
    switch (op.presenceStatus().value()) {
    case OperatorPresenceStatus::Online:
        record = eventsConfig.operatorOnline();
        break;
    case OperatorPresenceStatus::Offline:
        record = eventsConfig.operatorOffline();
        break;
    case OperatorPresenceStatus::Away:
        record = eventsConfig.operatorAway();
        break;
    // A presence without an event record of its own is logged and raises no alarm.
    default:
        qCritical().noquote() << "Unexpected PresenceStatus:" << op.presenceStatus().displayName();
        return;
    }
    // The last use of op: it may refer to an operator inside the pool, so after the sound only
    // this number and the copied record may be used.
    const qint64 operatorNumber = op.operatorNumber();
    playSound(record);
    if (shouldShowNotification(record))
        m_cornerNotifications->showOperatorPresenceChangedNotification(operatorNumber);
    // Comes after the notification test on purpose. With raiseConsole and
    // doNotShowNotificationIfActive both set, raising first could bring the window to the
    // foreground and so suppress the notification. The other alarm methods keep the same order.
    raiseOrFlash(record);
}

void EventAlarmer::alarmVisitorCall(qint64 roomId)
{
    // The visitor call alarmer plays this sound, and repeats it while the call waits.
    const EventConfig record = EventsConfig::getFrom(m_viewContext->profile()).visitorCall();
    if (shouldShowNotification(record))
        m_cornerNotifications->showNewCallNotification(roomId);
    raiseOrFlash(record);
}

void EventAlarmer::alarmOperatorCall(qint64 roomId)
{
    const EventConfig record = EventsConfig::getFrom(m_viewContext->profile()).opToOpCall();
    playSound(record);
    if (shouldShowNotification(record))
        m_cornerNotifications->showNewCallNotification(roomId);
    raiseOrFlash(record);
}

void EventAlarmer::alarmUserMessage(qint64 roomId, qint64 textMessageId)
{
    const EventConfig record = EventsConfig::getFrom(m_viewContext->profile()).userMessage();
    playSound(record);
    if (shouldShowNotification(record))
        m_cornerNotifications->showNewMessageNotification(roomId, textMessageId);
    raiseOrFlash(record);
}

void EventAlarmer::alarmSystemMessage(qint64 roomId, qint64 textMessageId)
{
    const EventConfig record = EventsConfig::getFrom(m_viewContext->profile()).systemMessage();
    playSound(record);
    if (shouldShowNotification(record))
        m_cornerNotifications->showNewMessageNotification(roomId, textMessageId);
    raiseOrFlash(record);
}

// Passes on the full list of ids, so the corner notification can cover all the new visitors at
// once.
void EventAlarmer::alarmNewVisitors(const QList<qint64>& visitorIds)
{
    const EventConfig record = EventsConfig::getFrom(m_viewContext->profile()).newVisitor();
    playSound(record);
    if (shouldShowNotification(record))
        m_cornerNotifications->showNewVisitorNotification(visitorIds);
    raiseOrFlash(record);
}

// The setting is checked here, so the effect itself need not check it. The visitor call does not
// come through this method.
void EventAlarmer::playSound(const EventConfig& eventConfig)
{
    if (eventConfig.playSound())
        m_effects.playSound(m_viewContext->profile(), eventConfig);
}

// The foreground window suppresses a notification only if the settings ask for that. With
// showNotification and doNotShowNotificationIfActive both set, the result is false while the main
// window is in front and true while it is behind another; without the second flag it is true in
// both cases.
bool EventAlarmer::shouldShowNotification(const EventConfig& eventConfig)
{
    if (!eventConfig.showNotification())
        return false;
    return !(WidgetUtil::isForegroundWindow(m_viewContext->mainWindow()) && eventConfig.doNotShowNotificationIfActive());
}

// Raising and flashing are separate settings and both may apply. The foreground test comes after
// the raise: if the raise succeeds and doNotFlashInTaskBarIfActive is set, no flash follows, but
// if the system keeps the window in the background, the taskbar button still flashes.
void EventAlarmer::raiseOrFlash(const EventConfig& eventConfig)
{
    QWidget* window = m_viewContext->mainWindow();
    if (eventConfig.raiseConsole())
        WidgetUtil::showAndActivate(window);
    if (!eventConfig.flashInTaskBar())
        return;
    if (WidgetUtil::isForegroundWindow(window) && eventConfig.doNotFlashInTaskBarIfActive())
        return;
    m_effects.flashTaskbarButton(window);
}

} // namespace main_window_impl
