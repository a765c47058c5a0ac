#pragma once

#include "network_events/NetworkEvent.h"

#include <QString>

// No chat server that the dispatch servers name for the account has secure
// addresses: the network stays offline and has sent no login.
class NoSecureChatServerNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::NoSecureChatServerNetworkEvent;

    explicit NoSecureChatServerNetworkEvent(const QString& accountName)
        : NetworkEvent(eventType)
        , m_accountName(accountName)
    {
    }

    const QString& accountName() const { return m_accountName; }

private:
    QString m_accountName;
};
