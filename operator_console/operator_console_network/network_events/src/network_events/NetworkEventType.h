/*
 * Wraps the kind of an event in a small comparable value, which stands in for virtual functions
 * and run-time type information when a listener picks the class to cast to.
 */
#pragma once

#include <QString>

// Kind of a NetworkEvent; each value names the event class to read it as.
class NetworkEventType
{
public:
    enum Value
    {
        ChatServerNetworkEvent = 0,
        NetworkStateChangedNetworkEvent = 1,
        FailToConnectNetworkEvent = 2,
        ChannelStateChangedNetworkEvent = 3,
        InvalidLoginInfoNetworkEvent = 4,
        OperatorLoginErrorNetworkEvent = 5,
        ServerUnavailableErrorNetworkEvent = 6,
        AuthenticationRequiredEvent = 7,
        CommandsNotDeliveredNetworkEvent = 8,
        NoSecureChatServerNetworkEvent = 9,
    };

    // Implicit, so an enumerator or an event class's int eventType converts by itself. The number
    // is stored unchecked.
    NetworkEventType(int value = ChatServerNetworkEvent)
        : m_value(value)
    {
    }

    int value() const { return m_value; }
    QString name() const;

    friend bool operator==(const NetworkEventType& a, const NetworkEventType& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const NetworkEventType& a, const NetworkEventType& b) { return a.m_value != b.m_value; }

private:
    int m_value;
};
