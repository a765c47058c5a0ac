#pragma once

#include <QString>

class ChatServerNetworkEvent;

namespace network_core_impl {

// Builds the chat-server event of a received data frame's network string:
// "<EventName> <transactionId> [args string]".
class ChatServerNetworkEventFactory
{
public:
    static bool createChatServerNetworkEvent(const QString& networkString, ChatServerNetworkEvent* event);
    // The same, with the event's args string made in the buffer of
    // networkString where that text holds it alone: an event made takes the
    // text and leaves it empty; on false the text is left as it was.
    static bool takeChatServerNetworkEvent(QString& networkString, ChatServerNetworkEvent* event);
};

} // namespace network_core_impl
