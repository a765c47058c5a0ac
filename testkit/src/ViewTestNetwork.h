#pragma once

#include "SteerableNetwork.h"

#include "network_events/NetworkNeeds.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/NetworkDiagnostics.h"

// Network diagnostics that report nothing, with the remaining seconds of the
// network state set by the test.
class QuietNetworkDiagnostics : public NetworkDiagnostics
{
public:
    using NetworkDiagnostics::NetworkDiagnostics;
    QString toText() override { return {}; }
    QList<NetworkState> networkStateHistory() override { return {}; }
    void setNetworkState(const NetworkState&) override { }
    QList<HttpChannelState> httpChannelStateHistory() override { return {}; }
    void setHttpChannelState(const HttpChannelState&) override { }
    int networkStateRemainingSeconds() override { return remainingSeconds; }
    int httpChannelStateRemainingSeconds() override { return -1; }
    QString selectedChatWebId() override { return {}; }
    QStringList goodChatWebIds() override { return {}; }
    QStringList badChatWebIds() override { return {}; }
    int secondsUntilDispatchPoll() override { return -1; }
    QStringList inProgressNetworkReplies() override { return {}; }
    int secondsUntilBadChatWebsCheck() override { return -1; }
    int secondsUntilSelectChatWeb() override { return -1; }

    int remainingSeconds = 60;
};

// A steered network with an access manager that sends nothing and quiet
// diagnostics: what whole windows and their views read of a network. Users
// link network_core and qtaux_network.
class ViewTestNetwork : public SteerableNetwork
{
public:
    explicit ViewTestNetwork(QObject* parent = nullptr)
        : SteerableNetwork(parent)
        , m_manager(new LoggedNetworkAccessManager(this))
        , m_diagnostics(new QuietNetworkDiagnostics(this))
    {
    }
    // A view context's network factory: each network made owns its needs.
    static Network* make(NetworkNeeds* needs, QObject* parent)
    {
        auto* network = new ViewTestNetwork(parent);
        needs->setParent(network);
        return network;
    }

    LoggedNetworkAccessManager* networkAccessManager() override { return m_manager; }
    NetworkDiagnostics* networkDiagnostics() override { return m_diagnostics; }
    QuietNetworkDiagnostics* quietDiagnostics() const { return m_diagnostics; }

private:
    LoggedNetworkAccessManager* m_manager;
    QuietNetworkDiagnostics* m_diagnostics;
};
