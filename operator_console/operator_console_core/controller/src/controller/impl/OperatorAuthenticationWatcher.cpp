/*
 * Logs the operator in whenever the network reports that authentication is required, and restarts
 * a live connection when the login options change. Nothing is cached here: the credentials and the
 * presence are read when the command is built, so a reconnect is enough to put new values to use.
 */
#include "controller/impl/OperatorAuthenticationWatcher.h"

#include "controller/ControllerNeeds.h"
#include "controller/impl/ControllerImpl.h"
#include "controller/impl/OperatorPresenceManager.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommandFactory.h"

namespace controller_impl {

OperatorAuthenticationWatcher::OperatorAuthenticationWatcher(ControllerImpl* controller)
    : QObject(controller)
    , m_controller(controller)
{
    // The controller's needs and their network must already be set when this object is
    // constructed.
    ControllerNeeds* needs = m_controller->needs();
    connect(needs, &ControllerNeeds::loginOptionsChanged, this, &OperatorAuthenticationWatcher::onLoginOptionsChanged);
    connect(needs->network(), &Network::networkEvent, this, &OperatorAuthenticationWatcher::onNetworkEvent);
}

void OperatorAuthenticationWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEventType(NetworkEventType::AuthenticationRequiredEvent))
        sendOperatorLogin();
}

void OperatorAuthenticationWatcher::sendOperatorLogin()
{
    ControllerNeeds* needs = m_controller->needs();
    // The login carries the presence, so the controller's presence manager has to exist before the
    // first authentication request arrives.
    const int presenceStatus = m_controller->operatorPresenceManager()->presenceStatus().value();
    const QString password = needs->operatorPassword();
    const QString operatorLogin = needs->operatorLogin();
    const QString companyLogin = needs->companyLogin();
    needs->network()->sendCommandToServer(
        NetworkCommandFactory::createOperatorLoginCommand(companyLogin, operatorLogin, password, presenceStatus));
}

void OperatorAuthenticationWatcher::onLoginOptionsChanged()
{
    Network* network = m_controller->needs()->network();
    // A steadily offline network is left alone, so that editing the login options does not start a
    // connection; the next login reads the new values anyway.
    if (network->networkState() == NetworkState(NetworkState::SteadyOffline))
        return;
    network->reconnectToChatServer();
}

} // namespace controller_impl
