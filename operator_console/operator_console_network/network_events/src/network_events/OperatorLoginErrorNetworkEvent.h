#pragma once

#include "network_events/NetworkEvent.h"

// The chat server rejected the operator login; carries its error text.
class OperatorLoginErrorNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::OperatorLoginErrorNetworkEvent;

    explicit OperatorLoginErrorNetworkEvent(const QString& message)
        : NetworkEvent(eventType)
        , m_message(message)
    {
    }

    const QString& message() const { return m_message; }

private:
    QString m_message;
};
