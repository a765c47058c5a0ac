#pragma once

#include "network_events/NetworkEvent.h"

// Network event without members: the chat server refused the connection before the login (ControllerError).
class FailToConnectNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::FailToConnectNetworkEvent;

    FailToConnectNetworkEvent()
        : NetworkEvent(eventType)
    {
    }
};
