#pragma once

#include <QString>

namespace chat_server_event_handler_impl {

// The texts that server events put into the display-event list.
class ChatServerEventPhrases
{
public:
    ChatServerEventPhrases() = delete;

    // "%1" stands for the visitor's nick name.
    static const QString& visitorIsCalling();
    static const QString& visitorNickname();
    static const QString& visitorCallAcceptedByOtherOperator();
};

} // namespace chat_server_event_handler_impl
