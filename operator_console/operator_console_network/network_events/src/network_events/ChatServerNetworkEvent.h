/*
 * Carries one chat server event to its receivers, with the arguments left unparsed, so a malformed
 * args string shows only when a receiver loads it into Args.
 */
#pragma once

#include "network_events/NetworkEvent.h"

// One event of the chat server: its name, transaction id and arguments in
// args-string form (read them with Args).
class ChatServerNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::ChatServerNetworkEvent;

    ChatServerNetworkEvent(const QString& eventName = QString(), qint64 transactionId = 0,
                           const QString& argsString = QString())
        : NetworkEvent(eventType)
        , m_eventName(eventName)
        , m_transactionId(transactionId)
        , m_argsString(argsString)
    {
    }
    // The copy operations are spelled out because declaring a move assignment would otherwise
    // delete them. No move constructor is declared, so constructing from a temporary copies.
    ChatServerNetworkEvent(const ChatServerNetworkEvent&) = default;
    ChatServerNetworkEvent& operator=(const ChatServerNetworkEvent&) = default;
    ChatServerNetworkEvent& operator=(ChatServerNetworkEvent&&) = default;

    const QString& eventName() const { return m_eventName; }
    qint64 transactionId() const { return m_transactionId; }
    const QString& argsString() const { return m_argsString; }

private:
    QString m_eventName;
    qint64 m_transactionId;
    QString m_argsString;
};
