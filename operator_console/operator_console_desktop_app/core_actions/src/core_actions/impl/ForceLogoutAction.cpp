/*
 * Lets the operator log out on all devices by passing a click on to the Network, and keeps the
 * action enabled only in the LoggedIn state by checking again after each network state change.
 */
#include "core_actions/impl/ForceLogoutAction.h"

#include "core_actions/impl/CoreActionsPhrases.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"
#include "view_context/ViewContext.h"

namespace core_actions_impl {

ForceLogoutAction::ForceLogoutAction(ViewContext* viewContext, QObject* parent)
    : QAction(CoreActionsPhrases::logoutOnAllDevices(), parent)
    , m_viewContext(viewContext)
{
    connect(m_viewContext->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
            adjust();
    });
    // No event may have arrived yet, so the initial enabled state has to be read here.
    adjust();
    connect(this, &QAction::triggered, this, [this] { m_viewContext->network()->forceLogout(); });
}

void ForceLogoutAction::adjust()
{
    setEnabled(m_viewContext->network()->networkState() == NetworkState(NetworkState::LoggedIn));
}

} // namespace core_actions_impl
