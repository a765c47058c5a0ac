#pragma once

#include "network_events/NetworkEvent.h"

// Network event without members: an online state was entered without complete login data.
class InvalidLoginInfoNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::InvalidLoginInfoNetworkEvent;

    InvalidLoginInfoNetworkEvent()
        : NetworkEvent(eventType)
    {
    }
};
