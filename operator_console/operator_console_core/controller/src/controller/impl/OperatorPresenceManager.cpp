/*
 * Works out whether the operator counts as Online or Away and sends the result while the network
 * is logged in. Idle changes, option changes, the operator's choice, logins and a timer all lead
 * to updatePresence, which asks presenceStatus for the current value. Until the first login after
 * a steady offline state, the login option alone decides; afterwards the manual choice and
 * idleness do.
 */
#include "controller/impl/OperatorPresenceManager.h"

#include "controller/ControllerNeeds.h"
#include "qtaux_core/misc/IdleDetector.h"
#include "qtaux_core/prime/Saturating.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommandFactory.h"

#include <QTimer>

namespace controller_impl {

OperatorPresenceManager::OperatorPresenceManager(ControllerNeeds* needs, QObject* parent,
                                                 IdleStateSource* idleStateSource)
    : QObject(parent)
    , m_needs(needs)
    , m_idleDetector(idleStateSource ? new IdleDetector(idleStateSource, this) : new IdleDetector(this))
    , m_timer(new QTimer(this))
{
    connect(m_idleDetector, &IdleDetector::idleStateChanged, this, &OperatorPresenceManager::updatePresence);
    connect(m_timer, &QTimer::timeout, this, &OperatorPresenceManager::updatePresence);
    m_timer->setInterval(kReportIntervalMillis);
    m_timer->start();
    applyAwayOptions();
    // Qt calls slots in the order they were connected, so the detector has the new options before
    // the next slot reports the presence.
    connect(m_needs, &ControllerNeeds::awayOptionsChanged, this, &OperatorPresenceManager::applyAwayOptions);
    connect(m_needs, &ControllerNeeds::awayOptionsChanged, this, &OperatorPresenceManager::updatePresence);
    connect(m_needs->network(), &Network::networkEvent, this, &OperatorPresenceManager::onNetworkEvent);
}

OperatorPresenceStatus OperatorPresenceManager::presenceStatus() const
{
    bool away;
    if (m_awaitingFirstLogin)
        away = m_needs->showAwayWhenLogin();
    else
        away = m_manualAway || m_idleDetector->isIdle();
    return away ? OperatorPresenceStatus::Away : OperatorPresenceStatus::Online;
}

void OperatorPresenceManager::setManualAway(bool away)
{
    m_manualAway = away;
    updatePresence();
}

void OperatorPresenceManager::updatePresence()
{
    // Restarting the timer even when nothing is sent makes the periodic report come a full
    // interval after the latest update.
    m_timer->start();
    Network* network = m_needs->network();
    if (network->networkState() != NetworkState(NetworkState::LoggedIn))
        return;
    network->sendCommandToServer(NetworkCommandFactory::createPresenceCommand(presenceStatus().value()));
}

// Minutes become seconds with saturation: 10 gives 600, while 35791395 would give 2147483700 and
// is held at 2147483647.
void OperatorPresenceManager::applyAwayOptions()
{
    m_idleDetector->setCheckInactivity(m_needs->showAwayWhenInactive());
    // The minutes are a stored setting, taken as read: a time past the int
    // range of seconds is the longest one.
    m_idleDetector->setInactivityTimeoutSeconds(Saturating::mul(m_needs->showAwayWhenInactiveMin(), 60));
    m_idleDetector->setCheckScreenSaver(m_needs->showAwayWhenScreenSaverIsActive());
    m_idleDetector->setCheckSystemLocked(m_needs->showAwayWhenSystemIsLocked());
}

void OperatorPresenceManager::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() != NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
        return;
    switch (m_needs->network()->networkState().value()) {
    case NetworkState::SteadyOffline:
        // The next login starts afresh from the login option, which then replaces any manual
        // choice made before it. Other states leave the flag alone, so a brief connection loss
        // keeps the operator's choice.
        m_awaitingFirstLogin = true;
        break;
    case NetworkState::LoggedIn:
        if (m_awaitingFirstLogin) {
            // The flag is still set during this call, so the report repeats the login option and
            // ignores idleness. Clearing it first could report an idle operator as Away although
            // the option says Online.
            setManualAway(m_needs->showAwayWhenLogin());
            m_awaitingFirstLogin = false;
        } else {
            updatePresence();
        }
        break;
    default:
        break;
    }
}

} // namespace controller_impl
