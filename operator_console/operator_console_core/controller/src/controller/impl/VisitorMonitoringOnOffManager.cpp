/*
 * Three signals (a model event, a network event and a periodic timer) lead to one send method,
 * which reads the pool's flag afresh, so a command carries the value at sending time. That method
 * is also the gate that drops commands while the network is not logged in. The login handler and
 * the timer cover what was dropped or went unanswered.
 */
#include "controller/impl/VisitorMonitoringOnOffManager.h"

#include "controller/ControllerNeeds.h"
#include "model_core/Model.h"
#include "model_core/VisitorPool.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommandFactory.h"
#include "qtaux_core/time/Timeout.h"
#include "qtaux_core/time/WallClock.h"

#include <QTimer>

namespace controller_impl {

VisitorMonitoringOnOffManager::VisitorMonitoringOnOffManager(ControllerNeeds* needs, QObject* parent)
    : QObject(parent)
    , m_needs(needs)
    , m_repeatTimeout(new Timeout(kStaleAfterMillis, 0, this))
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &VisitorMonitoringOnOffManager::onTimer);
    m_timer->start(kCheckIntervalMillis);
    connect(m_needs->model(), &Model::modelEvent, this, &VisitorMonitoringOnOffManager::onModelEvent);
    connect(m_needs->network(), &Network::networkEvent, this, &VisitorMonitoringOnOffManager::onNetworkEvent);
}

bool VisitorMonitoringOnOffManager::isVisitorMonitoringOn() const
{
    return m_needs->model()->visitorPool()->isVisitorMonitoringOn();
}

void VisitorMonitoringOnOffManager::sendVisitorMonitoringCommand()
{
    Network* network = m_needs->network();
    if (network->networkState() != NetworkState(NetworkState::LoggedIn))
        return;
    // The flag goes out as it stands, so switching monitoring off while logged in is sent too.
    network->sendCommandToServer(NetworkCommandFactory::createVisitorMonitoringCommand(isVisitorMonitoringOn()));
}

void VisitorMonitoringOnOffManager::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType(ModelEventType::VisitorMonitoringChangedModelEvent))
        sendVisitorMonitoringCommand();
}

void VisitorMonitoringOnOffManager::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() != NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
        return;
    // A login with the flag off sends nothing.
    if (isVisitorMonitoringOn() && m_needs->network()->networkState() == NetworkState(NetworkState::LoggedIn))
        sendVisitorMonitoringCommand();
}

void VisitorMonitoringOnOffManager::onTimer()
{
    if (!isVisitorMonitoringOn())
        return;
    const qint64 lastUpdateMillis = m_needs->model()->visitorPool()->lastUpdateUtcMillis();
    // The comparison is strict: with the clock at 100000, a last update at 39999 is stale and one
    // at 40000 is not. The second condition keeps the 5-second checks from repeating the command
    // each time.
    if (lastUpdateMillis < WallClock::nowMillis() - kStaleAfterMillis && m_repeatTimeout->isExpired()) {
        m_repeatTimeout->restart();
        sendVisitorMonitoringCommand();
    }
}

} // namespace controller_impl
