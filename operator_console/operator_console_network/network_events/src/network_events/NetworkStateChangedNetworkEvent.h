#pragma once

#include "network_events/NetworkEvent.h"

// Network event without members: announces a network state change; ask the network for networkState.
class NetworkStateChangedNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::NetworkStateChangedNetworkEvent;

    NetworkStateChangedNetworkEvent()
        : NetworkEvent(eventType)
    {
    }
};
