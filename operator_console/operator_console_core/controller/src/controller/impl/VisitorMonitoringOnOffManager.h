#pragma once

#include <QObject>

class ControllerNeeds;
class ModelEvent;
class NetworkEvent;
class QTimer;
class Timeout;

namespace controller_impl {

// Mirrors the visitor pool's monitoring flag to the server with "VISMON":
// when the flag changes, when the login completes with it on, and again
// while it is on but no visitor update came for kStaleAfterMillis (at most
// once per kStaleAfterMillis, checked every kCheckIntervalMillis).
class VisitorMonitoringOnOffManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCheckIntervalMillis = 5000;
    static constexpr qint64 kStaleAfterMillis = 60000;

    VisitorMonitoringOnOffManager(ControllerNeeds* needs, QObject* parent);

    Timeout* repeatTimeout() const { return m_repeatTimeout; }

public slots:
    void onTimer();
    void onModelEvent(const ModelEvent& event);
    void onNetworkEvent(const NetworkEvent& event);

private:
    void sendVisitorMonitoringCommand();
    bool isVisitorMonitoringOn() const;

    ControllerNeeds* m_needs;
    Timeout* m_repeatTimeout;
    QTimer* m_timer;
};

} // namespace controller_impl
