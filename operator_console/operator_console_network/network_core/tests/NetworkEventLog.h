/*
 * Turns a network's states and events into plain texts, so that a test can compare a whole course
 * of events with a list of strings. The log connects itself to the network's signal on
 * construction and adds one line per event.
 */
#pragma once

#include "network_events/Network.h"
#include "network_events/NetworkState.h"
#include "network_events/NoSecureChatServerNetworkEvent.h"
#include "network_events/OperatorLoginErrorNetworkEvent.h"
#include "network_events/ServerUnavailableErrorNetworkEvent.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/CommandsNotDeliveredNetworkEvent.h"

#include <QRegularExpression>
#include <QStringList>

// The names of a state history, for comparing with a list of texts.
inline QStringList stateNames(const QList<NetworkState>& states)
{
    QStringList names;
    for (const NetworkState& state : states)
        names.append(state.name());
    return names;
}

// Writes down every event of a network as one line: the type's name, the
// network state at that moment and what the event carries.
class NetworkEventLog : public QObject
{
public:
    // The network is not owned; it must outlive the events, because record() asks it for its
    // state.
    explicit NetworkEventLog(Network* network)
        : m_network(network)
    {
        connect(network, &Network::networkEvent, this, &NetworkEventLog::record);
    }

    QStringList lines;

    // The name goes into the pattern as it is. The word boundary keeps longer names out: "Server"
    // does not count a line that starts with "ServerUnavailable".
    int count(const QString& typeName) const { return int(lines.filter(QRegularExpression("^" + typeName + "\\b")).size()); }
    void clear() { lines.clear(); }

private:
    void record(const NetworkEvent& event)
    {
        // The state is asked for when the event is handled; it is not part of the event.
        QString line = event.type().name() + QLatin1Char(' ') + m_network->networkState().name();
        if (event.type() == NetworkEventType(ChatServerNetworkEvent::eventType))
            line += QLatin1Char(' ') + networkEventCast<ChatServerNetworkEvent>(event).eventName();
        else if (event.type() == NetworkEventType(OperatorLoginErrorNetworkEvent::eventType))
            line += QLatin1Char(' ') + networkEventCast<OperatorLoginErrorNetworkEvent>(event).message();
        else if (event.type() == NetworkEventType(NoSecureChatServerNetworkEvent::eventType))
            line += QLatin1Char(' ') + networkEventCast<NoSecureChatServerNetworkEvent>(event).accountName();
        else if (event.type() == NetworkEventType(ServerUnavailableErrorNetworkEvent::eventType))
            line += QLatin1Char(' ') + networkEventCast<ServerUnavailableErrorNetworkEvent>(event).explanation();
        else if (event.type() == NetworkEventType(CommandsNotDeliveredNetworkEvent::eventType)) {
            // Several commands still make one line, their names separated by spaces in the order
            // of the list.
            for (const NetworkCommand& command : networkEventCast<CommandsNotDeliveredNetworkEvent>(event).commands())
                line += QLatin1Char(' ') + command.name();
        }
        lines.append(line);
    }

    Network* m_network;
};
