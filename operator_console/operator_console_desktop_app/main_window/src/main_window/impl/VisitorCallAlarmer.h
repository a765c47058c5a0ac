#pragma once

#include "main_window/impl/AlarmEffects.h"

#include <QObject>

class Model;
class ModelEvent;
class Profile;
class ProfileUpdatedEvent;
class QTimer;

namespace main_window_impl {

// Repeats the visitor-call sound every 4000 ms while a visitor's call waits
// in one of the operator's own chats (a talker room in status
// visitor-calling): one sound per period however many calls wait. A new
// calling room, or a change of the profile's event settings, restarts the
// period and sounds at once.
class VisitorCallAlarmer : public QObject
{
public:
    static constexpr int kRepeatIntervalMillis = 4000;

    VisitorCallAlarmer(Profile* profile, Model* model, QObject* parent);
    VisitorCallAlarmer(Profile* profile, Model* model, const AlarmEffects& effects, QObject* parent);

    QTimer* timer() const { return m_timer; }

    void onModelEvent(const ModelEvent& modelEvent);

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    void restartAndTick();
    void tick();

    Profile* m_profile;
    Model* m_model;
    QTimer* m_timer;
    AlarmEffects m_effects;
};

} // namespace main_window_impl
