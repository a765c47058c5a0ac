/*
 * Assembles the diagnostics window and links it both ways with the network. The diagnostics'
 * changed signal leads to updateControls(), which turns the two state histories into ints for the
 * tile views. A click on a tile comes back as an int, is turned into a state again and is set on
 * the diagnostics. The other three boxes listen to the diagnostics themselves.
 */
#include "network_gui/impl/NetworkDiagnosticsWidgetImpl.h"

#include "network_gui/impl/ChatWebIdsView.h"
#include "network_gui/impl/InProgressNetworkRepliesView.h"
#include "network_gui/impl/TimeoutsView.h"
#include "network_gui/impl/StateMachineView.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "network_core/NetworkDiagnostics.h"
#include "network_events/Network.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_base/ui_prefs/WidgetUiPrefsKeeper.h"

#include <QCoreApplication>
#include <QGridLayout>

namespace network_gui_impl {

NetworkDiagnosticsWidgetImpl::NetworkDiagnosticsWidgetImpl(Profile* profile, Network* network, QWidget* parent)
    : NetworkDiagnosticsWidget(parent)
    , m_profile(profile)
    , m_network(network)
    , m_networkStateView(new StateMachineView(QStringLiteral("NetworkState"), this))
    , m_httpChannelStateView(new StateMachineView(QStringLiteral("HttpChannelState"), this))
{
    new MPaletteWatcher(this);
    NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
    connect(diagnostics, &NetworkDiagnostics::changed, this, &NetworkDiagnosticsWidgetImpl::updateControls);
    connect(m_networkStateView, &StateMachineView::stateClicked, this,
            &NetworkDiagnosticsWidgetImpl::onNetworkStateClicked);
    connect(m_httpChannelStateView, &StateMachineView::stateClicked, this,
            &NetworkDiagnosticsWidgetImpl::onHttpChannelStateClicked);

    // Both loops step through the enum values between two named bounds, so the values must be
    // consecutive. A state added beyond a bound gets no tile until the bound is moved.
    for (int value = NetworkState::SteadyOffline; value <= NetworkState::Reconnecting; ++value)
        m_networkStateView->addState(value, NetworkState(value).name());
    for (int value = HttpChannelState::Idle; value <= HttpChannelState::Fail; ++value)
        m_httpChannelStateView->addState(value, HttpChannelState(value).name());

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_networkStateView, 0, 0, 1, 1);
    layout->addWidget(m_httpChannelStateView, 0, 1, 1, 1);
    // The chat webs fill the third column over two rows, the timeouts lie under both state
    // machines, and the replies take the whole width at the bottom.
    layout->addWidget(new ChatWebIdsView(diagnostics, this), 0, 2, 2, 1);
    layout->addWidget(new TimeoutsView(diagnostics, this), 1, 0, 1, 2);
    layout->addWidget(new InProgressNetworkRepliesView(diagnostics, this), 2, 0, 1, 3);

    setWindowTitle(QStringLiteral("Network Diagnostics - ") + QCoreApplication::applicationName());
    // Has to come after the addState() loops, since a history reaches only the tiles that exist
    // when it is set.
    updateControls();
    // The class name is cut from a fixed string, so renaming the class does not change the name
    // passed to the keeper unless the string is changed too.
    new WidgetUiPrefsKeeper(m_profile->profileName(),
                            StringUtil::shortClassNameFromFullMethodName(QStringLiteral(
                                "network_gui_impl::NetworkDiagnosticsWidgetImpl::NetworkDiagnosticsWidgetImpl")),
                            this);
}

void NetworkDiagnosticsWidgetImpl::updateControls()
{
    // Histories are passed on whole and in order, as the tiles work out their position from the
    // end of the list.
    NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
    QList<int> networkHistory;
    for (const NetworkState& state : diagnostics->networkStateHistory())
        networkHistory.append(state.value());
    m_networkStateView->setHistory(networkHistory, diagnostics->networkStateRemainingSeconds());
    QList<int> channelHistory;
    for (const HttpChannelState& state : diagnostics->httpChannelStateHistory())
        channelHistory.append(state.value());
    m_httpChannelStateView->setHistory(channelHistory, diagnostics->httpChannelStateRemainingSeconds());
}

void NetworkDiagnosticsWidgetImpl::onNetworkStateClicked(int stateValue)
{
    // The int is the one handed to addState(). The tiles are not touched here; they follow through
    // updateControls().
    m_network->networkDiagnostics()->setNetworkState(NetworkState::fromInt(stateValue));
}

void NetworkDiagnosticsWidgetImpl::onHttpChannelStateClicked(int stateValue)
{
    m_network->networkDiagnostics()->setHttpChannelState(HttpChannelState::fromInt(stateValue));
}

} // namespace network_gui_impl
