#pragma once

#include "main_window/impl/AlarmEffects.h"

#include <QList>
#include <QObject>

class CornerNotifications;
class EventConfig;
class ModelEvent;
class Operator;
class OperatorPoolUpdatedModelEvent;
class RoomCreatedModelEvent;
class TextMessageCreatedModelEvent;
class ViewContext;
class VisitorPoolUpdatedModelEvent;

namespace main_window_impl {

class VisitorCallAlarmer;

// Tells the operator of what needs attention in the window's login: calls,
// messages in the operator's own chats, new visitors and other operators'
// presence. Each alarm plays the event's sound, shows a corner notification
// and raises or flashes the window, as far as the profile's event settings
// ask. Every alarm reads the settings, the model and the foreground window
// afresh.
class EventAlarmer : public QObject
{
public:
    EventAlarmer(ViewContext* viewContext, QObject* parent);
    // With the given effects and corner notifications (which the alarmer
    // adopts); for tests.
    EventAlarmer(ViewContext* viewContext, const AlarmEffects& effects, CornerNotifications* cornerNotifications,
                 QObject* parent);

    VisitorCallAlarmer* visitorCallAlarmer() const { return m_visitorCallAlarmer; }
    CornerNotifications* cornerNotifications() const { return m_cornerNotifications; }

    void onModelEvent(const ModelEvent& modelEvent);
    void onOperatorPresenceChanged(const Operator& op);

private:
    void handle(const OperatorPoolUpdatedModelEvent& event);
    void handle(const RoomCreatedModelEvent& event);
    void handle(const VisitorPoolUpdatedModelEvent& event);
    void handle(const TextMessageCreatedModelEvent& event);

    void alarmVisitorCall(qint64 roomId);
    void alarmOperatorCall(qint64 roomId);
    void alarmUserMessage(qint64 roomId, qint64 textMessageId);
    void alarmSystemMessage(qint64 roomId, qint64 textMessageId);
    void alarmNewVisitors(const QList<qint64>& visitorIds);

    void playSound(const EventConfig& eventConfig);
    bool shouldShowNotification(const EventConfig& eventConfig);
    void raiseOrFlash(const EventConfig& eventConfig);

    ViewContext* m_viewContext;
    VisitorCallAlarmer* m_visitorCallAlarmer;
    CornerNotifications* m_cornerNotifications;
    AlarmEffects m_effects;
};

} // namespace main_window_impl
