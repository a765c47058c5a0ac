/*
 * Links the network profile to its NetworkImpl. The getters pass straight through to the network,
 * while the callbacks turn what the profile reports into a state change, a channel restart or an
 * event. What a new chat web selection leads to depends on the state at that moment: the same call
 * may start connecting, restart the HTTP channel or only write a log line.
 */
#include "network_core/impl/NetworkProfileNeedsImpl.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/impl/HttpChannel.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkStateMachine.h"
#include "network_events/NetworkNeeds.h"
#include "network_events/ServerUnavailableErrorNetworkEvent.h"
#include "network_profile/NetworkProfile.h"

#include <QDebug>

namespace network_core_impl {

NetworkProfileNeedsImpl::NetworkProfileNeedsImpl(NetworkImpl* network)
    : NetworkProfileNeeds(network)
    , m_network(network)
{
}

QNetworkAccessManager* NetworkProfileNeedsImpl::networkAccessManager()
{
    return m_network->networkAccessManager();
}

QString NetworkProfileNeedsImpl::accountName()
{
    return m_network->needs()->accountName();
}

QString NetworkProfileNeedsImpl::connectionId()
{
    return m_network->connectionId();
}

void NetworkProfileNeedsImpl::onSelectedChatWebChanged()
{
    const ChatWebConfig selected = m_network->networkProfile()->selectedChatWebConfig();
    NetworkStateMachine* stateMachine = m_network->stateMachine();
    const NetworkState state = stateMachine->state();
    // Offline by the operator's choice: no selection brings the network back.
    if (state == NetworkState(NetworkState::SteadyOffline)) {
        qDebug() << "Chat web selection ignored while SteadyOffline";
        return;
    }
    // Tested before the states are told apart, so losing the selection ends a login as well as a
    // search; the time-out of TemporaryFailureOffline then starts the next try.
    if (selected.isNull()) {
        stateMachine->setState(NetworkState::TemporaryFailureOffline);
        return;
    }
    switch (state.value()) {
    case NetworkState::TemporaryFailureOffline:
        qCritical().noquote() << "ChatWebConfig updated while m_networkState=" + state.name();
        return;
    default:
        break;
    }
    // The profile selects among secure chat webs only; this holds the line
    // should one ever slip through.
    if (!selected.hasSecureAddresses()) {
        m_network->reportNoSecureChatWeb();
        return;
    }
    switch (state.value()) {
    case NetworkState::GettingChatWebConfig:
        stateMachine->setState(NetworkState::Connecting);
        break;
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // A connection is already being made or is up, so the channel is restarted and no state is
        // set here.
        m_network->httpChannel()->restart();
        break;
    default:
        qCritical().noquote() << "Unexpected m_networkState: " + state.name();
        break;
    }
}

void NetworkProfileNeedsImpl::onNoSecureChatWeb()
{
    m_network->reportNoSecureChatWeb();
}

void NetworkProfileNeedsImpl::onServerUnavailableError(const ServerUnavailableErrorInfo& info)
{
    // The state goes first, so that receivers of the event find the network already offline.
    m_network->stateMachine()->setState(NetworkState::SteadyOffline);
    emit m_network->networkEvent(
        ServerUnavailableErrorNetworkEvent(info.accountName, info.explanation, info.moreInfoUrl));
}

} // namespace network_core_impl
