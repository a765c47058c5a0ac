#pragma once

#include "network_events/NetworkEvent.h"

// Network event without members: the chat server waits for the operator login.
class AuthenticationRequiredEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::AuthenticationRequiredEvent;

    AuthenticationRequiredEvent()
        : NetworkEvent(eventType)
    {
    }
};
