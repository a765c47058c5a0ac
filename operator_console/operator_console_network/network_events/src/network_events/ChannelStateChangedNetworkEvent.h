#pragma once

#include "network_events/NetworkEvent.h"

// Network event without members: announces an HTTP channel state change; ask the network for httpChannelState.
class ChannelStateChangedNetworkEvent : public NetworkEvent
{
public:
    static constexpr int eventType = NetworkEventType::ChannelStateChangedNetworkEvent;

    ChannelStateChangedNetworkEvent()
        : NetworkEvent(eventType)
    {
    }
};
