#pragma once

#include <QString>

// Connection state of one network: offline, fetching the chat-server list,
// connecting, authenticating, logged in or moving to another chat server.
class NetworkState
{
public:
    enum Value
    {
        SteadyOffline = 0,
        TemporaryFailureOffline = 1,
        GettingChatWebConfig = 2,
        Connecting = 3,
        Authenticating = 4,
        LoggedIn = 5,
        Reconnecting = 6,
    };

    // Holds any value unchecked; name and fromInt report unknown ones.
    NetworkState(int value = SteadyOffline)
        : m_value(value)
    {
    }

    static NetworkState fromInt(int value);

    int value() const { return m_value; }
    QString name() const;

    bool isOffline() const;
    bool isLoggedInOrReconnecting() const;

    friend bool operator==(const NetworkState& a, const NetworkState& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const NetworkState& a, const NetworkState& b) { return a.m_value != b.m_value; }

private:
    int m_value;
};
