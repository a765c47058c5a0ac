/*
 * Declares the concrete diagnostics window, whose slots carry state histories to the two tile
 * views and clicked states back to the network.
 */
#pragma once

#include "network_gui/NetworkDiagnosticsWidget.h"

namespace network_gui_impl {

class StateMachineView;

class NetworkDiagnosticsWidgetImpl : public NetworkDiagnosticsWidget
{
    Q_OBJECT

public:
    NetworkDiagnosticsWidgetImpl(Profile* profile, Network* network, QWidget* parent);

    StateMachineView* networkStateView() const { return m_networkStateView; }
    StateMachineView* httpChannelStateView() const { return m_httpChannelStateView; }

private slots:
    void updateControls();
    void onNetworkStateClicked(int stateValue);
    void onHttpChannelStateClicked(int stateValue);

private:
    Profile* m_profile;
    // Not owned, and used at every refresh and click, so the network must outlive the window.
    Network* m_network;
    StateMachineView* m_networkStateView;
    StateMachineView* m_httpChannelStateView;
};

} // namespace network_gui_impl
