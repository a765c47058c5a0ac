#pragma once

#include <QString>

class RoomSyncRequester;
class Model;
class Network;

namespace chat_server_event_handler_impl {

class ChatServerEvent;

// Makes the event object for a chat-server event name. Stateless; never
// instantiated.
class ChatServerEventFactory
{
public:
    ChatServerEventFactory() = delete;

    // Parses the argument string and makes the initialised event of that
    // name, owned by the caller; null (after a log line) for an argument
    // string that does not parse or a name that is not known.
    static ChatServerEvent* createEvent(const QString& chatServerEventName,
                                        const QString& argsString,
                                        Model* pModel,
                                        RoomSyncRequester* pController,
                                        Network* pNetwork);

    // A new, uninitialised event of the class named chatServerEventName
    // (exact, case-sensitive); null without a log line when none is.
    static ChatServerEvent* createEventByName(const QString& chatServerEventName);
};

} // namespace chat_server_event_handler_impl
