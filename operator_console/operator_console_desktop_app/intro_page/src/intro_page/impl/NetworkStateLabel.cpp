/*
 * Shows the connection phase as text. The constructor fills the label once, and each state-change
 * event runs refresh() again, which reads the state from the network rather than from the event.
 */
#include "intro_page/impl/NetworkStateLabel.h"

#include "qtaux_gui/FontUtil.h"
#include "qtaux_gui/MPalette.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"
#include "network_events/NetworkEventType.h"
#include "view_commons/ViewCommonsPhrases.h"

namespace intro_page_impl {

NetworkStateLabel::NetworkStateLabel(Network* network, QWidget* parent)
    : MLabel(parent)
    , m_network(network)
{
    connect(m_network, &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
            refresh();
    });
    FontUtil::stepFontSize(3, this);
    refresh();
}

NetworkStateLabel::~NetworkStateLabel() = default;

void NetworkStateLabel::refresh()
{
    // The colour is set along with the text, so each refresh also picks up the palette's current
    // base colour.
    setTextColor(MPalette::fromObject(this)->baseColor());
    const NetworkState state = m_network->networkState();
    QString text;
    switch (state.value()) {
    case NetworkState::GettingChatWebConfig:
        text = ViewCommonsPhrases::choosingServer();
        break;
    case NetworkState::Connecting:
        text = ViewCommonsPhrases::connecting();
        break;
    case NetworkState::Authenticating:
        text = ViewCommonsPhrases::authenticating();
        break;
    case NetworkState::Reconnecting:
        text = ViewCommonsPhrases::reconnecting();
        break;
    // States with no phrase here, such as LoggedIn, and unknown values fall back to the state's
    // own name, still followed by the dots.
    default:
        text = state.name();
        break;
    }
    setText(text + QStringLiteral("..."));
}

} // namespace intro_page_impl
