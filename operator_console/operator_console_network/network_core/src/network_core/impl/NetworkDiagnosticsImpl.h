#pragma once

#include "network_core/NetworkDiagnostics.h"

class NetworkProfileDiagnostics;

namespace network_core_impl {

class NetworkImpl;

// Reads the network core's state machines, channel, profile and access
// manager for the status bar and the diagnostics window; signals changed()
// every second and on every transition and request.
class NetworkDiagnosticsImpl : public NetworkDiagnostics
{
    Q_OBJECT

public:
    explicit NetworkDiagnosticsImpl(NetworkImpl* network);

    QString toText() override;
    QList<NetworkState> networkStateHistory() override;
    void setNetworkState(const NetworkState& state) override;
    QList<HttpChannelState> httpChannelStateHistory() override;
    void setHttpChannelState(const HttpChannelState& state) override;
    int networkStateRemainingSeconds() override;
    int httpChannelStateRemainingSeconds() override;
    QString selectedChatWebId() override;
    QStringList goodChatWebIds() override;
    QStringList badChatWebIds() override;
    int secondsUntilDispatchPoll() override;
    QStringList inProgressNetworkReplies() override;
    int secondsUntilBadChatWebsCheck() override;
    int secondsUntilSelectChatWeb() override;

    // -1 stays -1; otherwise whole seconds, the fraction dropped.
    static int millisToSeconds(int millis);

private:
    NetworkProfileDiagnostics* profileDiagnostics() const;

    NetworkImpl* m_network;
};

} // namespace network_core_impl
