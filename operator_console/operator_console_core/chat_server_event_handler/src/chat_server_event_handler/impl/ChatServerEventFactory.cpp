/*
 * Turns an event name and its argument string into an initialised event object. The argument
 * string is parsed first, then the name is looked up in a hash built once from a static table of
 * names and creator functions, and the new event receives the arguments and collaborators through
 * init. A failure at either step logs and yields null, so a caller must check the result before
 * executing it. Adding an event takes a class in ChatServerEvents.h and a row in the table here.
 */
#include "chat_server_event_handler/impl/ChatServerEventFactory.h"

#include "chat_server_event_handler/impl/ChatServerEvents.h"

#include <QDebug>
#include <QHash>

namespace chat_server_event_handler_impl {

namespace chat_server_event_factory_cpp {

    // Gives every event class a creator of the same plain function type, so that the table can
    // hold them side by side. T needs a default constructor, because the arguments arrive later
    // through init.
    template <typename T>
    ChatServerEvent* make()
    {
        // Ownership passes through the table's caller to whoever asked the factory for the event.
        return new T;
    }

    // Pairs the name as the server sends it with the creator of its class. The name is a separate
    // string, so renaming a class does not change which event it answers to.
    struct EventClassByName
    {
        const char* name;
        ChatServerEvent* (*create)();
    };

    // The event classes by name (the names are distinct).
    const EventClassByName eventClasses[] = {
        {"StartOperatorConsoleStateLoadingEvent", &make<StartOperatorConsoleStateLoadingEvent>},
        {"LoadCannedResponseTitlesAndTextsEvent", &make<LoadCannedResponseTitlesAndTextsEvent>},
        {"ServerCompanyStateChangedEvent", &make<ServerCompanyStateChangedEvent>},
        {"CaughtVisitorsChangedEvent", &make<CaughtVisitorsChangedEvent>},
        {"EndOperatorConsoleStateLoadingEvent", &make<EndOperatorConsoleStateLoadingEvent>},
        {"PresenceStatusChangedEvent", &make<PresenceStatusChangedEvent>},
        {"StartVisitorPoolLoadingEvent", &make<StartVisitorPoolLoadingEvent>},
        {"VisitorUpdateEvent", &make<VisitorUpdateEvent>},
        {"EndVisitorPoolLoadingEvent", &make<EndVisitorPoolLoadingEvent>},
        {"VisitorNavigationsUpdateEvent", &make<VisitorNavigationsUpdateEvent>},
        {"PlaySoundEvent", &make<PlaySoundEvent>},
        {"StartRoomStateLoadingEvent", &make<StartRoomStateLoadingEvent>},
        {"NumberOfTalkersChangedEvent", &make<NumberOfTalkersChangedEvent>},
        {"EndRoomStateLoadingEvent", &make<EndRoomStateLoadingEvent>},
        {"MessageCreatedEvent", &make<MessageCreatedEvent>},
        {"SyncEvent", &make<SyncEvent>},
        {"TypingStatusChangedEvent", &make<TypingStatusChangedEvent>},
        {"RoomLeftEvent", &make<RoomLeftEvent>},
        {"RoomStatusChangedEvent", &make<RoomStatusChangedEvent>},
        {"VisitorCallAcceptedEvent", &make<VisitorCallAcceptedEvent>},
        {"VisitorCallAcceptedByOtherOperatorEvent", &make<VisitorCallAcceptedByOtherOperatorEvent>},
        {"OperatorLoginError", &make<OperatorLoginError>},
        {"OperatorForceLogoutEvent", &make<OperatorForceLogoutEvent>},
        {"OperatorBillingMessageEvent", &make<OperatorBillingMessageEvent>},
        {"RoomStateChangedEvent", &make<RoomStateChangedEvent>},
        {"ParentBrowserPresenceEvent", &make<ParentBrowserPresenceEvent>},
        {"ControllerError", &make<ControllerError>},
        {"ldims", &make<ldims>},
        {"LoadAccessRestrictionsIpAddressesEvent", &make<LoadAccessRestrictionsIpAddressesEvent>},
        {"OperatorPermissionsEvent", &make<OperatorPermissionsEvent>},
        {"MessageDeletedEvent", &make<MessageDeletedEvent>},
        {"MonitoredChatClosedEvent", &make<MonitoredChatClosedEvent>},
        {"MessageUpdatedEvent", &make<MessageUpdatedEvent>},
        {"RoomTranslationStateChangedEvent", &make<RoomTranslationStateChangedEvent>},
    };

    // The table by name. The names are distinct, so a lookup finds the row that
    // a walk through the table in its order would find first.
    const QHash<QString, ChatServerEvent* (*)()>& eventClassesByName()
    {
        // Built on the first lookup and kept for the life of the program; initialisation of a
        // local static runs once even when several threads arrive together.
        static const QHash<QString, ChatServerEvent* (*)()> byName = [] {
            QHash<QString, ChatServerEvent* (*)()> table;
            for (const EventClassByName& eventClass : eventClasses) {
                // QHash::insert replaces the value of an existing key, so a name entered twice
                // would resolve to its last row instead of its first. Keeping the names distinct
                // is what makes the table's order irrelevant.
                table.insert(QLatin1String(eventClass.name), eventClass.create);
            }
            return table;
        }();
        return byName;
    }

} // namespace chat_server_event_factory_cpp

ChatServerEvent* ChatServerEventFactory::createEvent(const QString& chatServerEventName,
                                                     const QString& argsString,
                                                     Model* pModel,
                                                     RoomSyncRequester* pController,
                                                     Network* pNetwork)
{
    Args args;
    // Parsing comes before the lookup, so no event object exists yet that would have to be deleted
    // on this path. When both the arguments and the name are bad, only the argument string is
    // logged.
    if (!args.loadFromArgsString(argsString)) {
        qCritical() << "Invalid argsString=" << argsString;
        return nullptr;
    }
    ChatServerEvent* pEvent = createEventByName(chatServerEventName);
    // The lookup itself is silent about an unknown name; the log line is written here, where the
    // name came from the server.
    if (!pEvent) {
        qCritical() << "Unexpected chatServerEventName:" << chatServerEventName;
        return nullptr;
    }
    // Until this call the event's collaborators are null, so it must not be handed out earlier.
    pEvent->init(args, pModel, pController, pNetwork);
    return pEvent;
}

ChatServerEvent* ChatServerEventFactory::createEventByName(const QString& chatServerEventName)
{
    using namespace chat_server_event_factory_cpp;
    // For a name without a row, value() returns a default-constructed value, here a null function
    // pointer, which the next line must test before calling. For example, "SyncEvent" yields its
    // creator, while "syncevent" yields null because the key comparison is case-sensitive.
    const auto create = eventClassesByName().value(chatServerEventName);
    return create ? create() : nullptr;
}

} // namespace chat_server_event_handler_impl
