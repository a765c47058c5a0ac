#pragma once

#include "QuietNetwork.h"

#include "network_events/ChannelStateChangedNetworkEvent.h"
#include "network_events/NetworkStateChangedNetworkEvent.h"

// A QuietNetwork whose network and channel states a test sets: each change
// is announced on networkEvent the way the real network does it. Connecting
// and disconnecting move the state at once (GettingChatWebConfig and
// SteadyOffline) and are counted. The secure-session flag is set silently,
// as the real network sets it just before a state change. Users link
// network_events.
class SteerableNetwork : public QuietNetwork
{
public:
    explicit SteerableNetwork(QObject* parent = nullptr)
        : QuietNetwork(parent)
    {
    }

    NetworkState networkState() override { return m_networkState; }
    HttpChannelState httpChannelState() override { return m_httpChannelState; }

    void setNetworkState(NetworkState state)
    {
        if (state == m_networkState)
            return;
        m_networkState = state;
        emit networkEvent(NetworkStateChangedNetworkEvent());
    }

    void setSslSecured(bool secured) { m_isSslSecured = secured; }

    void setHttpChannelState(HttpChannelState state)
    {
        if (state == m_httpChannelState)
            return;
        m_httpChannelState = state;
        emit networkEvent(ChannelStateChangedNetworkEvent());
    }

    void connectToChatServer() override
    {
        ++m_connectCalls;
        if (m_networkState.isOffline())
            setNetworkState(NetworkState::GettingChatWebConfig);
    }
    void disconnectFromChatServer() override
    {
        ++m_disconnectCalls;
        setNetworkState(NetworkState::SteadyOffline);
    }
    void logout() override
    {
        ++m_logoutCalls;
        setNetworkState(NetworkState::SteadyOffline);
    }

    int connectCalls() const { return m_connectCalls; }
    int disconnectCalls() const { return m_disconnectCalls; }
    int logoutCalls() const { return m_logoutCalls; }

private:
    NetworkState m_networkState = NetworkState::SteadyOffline;
    HttpChannelState m_httpChannelState = HttpChannelState::Idle;
    int m_connectCalls = 0;
    int m_disconnectCalls = 0;
    int m_logoutCalls = 0;
};
