#pragma once

#include "network_events/NetworkCommand.h"
#include "network_events/NetworkEvent.h"

#include <QList>

// Commands that the network took for delivery but dropped without the
// server's acknowledgement: their frames were still waiting when the
// connection was reset (a reconnection, going offline, a logout), or were
// sent the most times without an answer. The server may or may not have
// received them; nothing sends them again on its own.
class CommandsNotDeliveredNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::CommandsNotDeliveredNetworkEvent;

    explicit CommandsNotDeliveredNetworkEvent(const QList<NetworkCommand>& commands)
        : NetworkEvent(eventType)
        , m_commands(commands)
    {
    }

    // In the order they were sent.
    const QList<NetworkCommand>& commands() const { return m_commands; }

private:
    QList<NetworkCommand> m_commands;
};
