#pragma once

#include "model_core/model_entities/OperatorPresenceStatus.h"

#include <QObject>

class ControllerNeeds;
class IdleDetector;
class IdleStateSource;
class NetworkEvent;
class QTimer;

namespace controller_impl {

// Decides the operator's presence (Online or Away) from the operator's own
// choice, the away options and idleness, and reports it with "PRESENCE"
// while logged in: on every change and every kReportIntervalMillis.
class OperatorPresenceManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kReportIntervalMillis = 300000;

    // idleStateSource: where idleness is read; null for the system's.
    OperatorPresenceManager(ControllerNeeds* needs, QObject* parent, IdleStateSource* idleStateSource = nullptr);

    OperatorPresenceStatus presenceStatus() const;
    bool isManualAway() const { return m_manualAway; }
    bool isAwaitingFirstLogin() const { return m_awaitingFirstLogin; }
    IdleDetector* idleDetector() const { return m_idleDetector; }
    QTimer* reportTimer() const { return m_timer; }

public slots:
    void setManualAway(bool away);
    void updatePresence();
    void applyAwayOptions();
    void onNetworkEvent(const NetworkEvent& event);

private:
    ControllerNeeds* m_needs;
    IdleDetector* m_idleDetector;
    bool m_manualAway = false;
    bool m_awaitingFirstLogin = true;
    QTimer* m_timer;
};

} // namespace controller_impl
