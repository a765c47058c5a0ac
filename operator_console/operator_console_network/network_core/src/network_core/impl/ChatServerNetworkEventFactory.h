#pragma once

#include <QString>

class ChatServerNetworkEvent;

namespace network_core_impl {

// Builds the chat-server event of a received data frame's network string:
// "<EventName> <transactionId> [args string]".
class ChatServerNetworkEventFactory
{
public:
    static bool createChatServerNetworkEvent(QString networkString, ChatServerNetworkEvent* event);
};

} // namespace network_core_impl
