/*
 * Declares the concrete events that the factory creates by name. An object goes through the same
 * steps whatever its class: default construction, init from the base class, then one virtual
 * execute that works on the stored arguments and collaborators. A class is reachable only through
 * its row in the factory's table, so a new one needs both a declaration here and a row there.
 */
#pragma once

#include "chat_server_event_handler/impl/ChatServerEvent.h"

// The event classes, one per chat-server event name; each class carries the
// name of its event and implements only execute (in a source file of its own
// under events/).
namespace chat_server_event_handler_impl {

// Like the other classes here it declares no constructor: the factory creates it with a plain new
// and calls init afterwards. Reading arguments in a constructor would find an empty list and null
// collaborators, so that work belongs in execute.
class StartOperatorConsoleStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class LoadCannedResponseTitlesAndTextsEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class ServerCompanyStateChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

// Replaces the model's whole visitor-to-room mapping with the one in the arguments, or leaves it
// alone when an argument cannot be read.
class CaughtVisitorsChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

// Reads no arguments; it only tells the model that the loading is over.
class EndOperatorConsoleStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class PresenceStatusChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class StartVisitorPoolLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class VisitorUpdateEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class EndVisitorPoolLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class VisitorNavigationsUpdateEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class PlaySoundEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class StartRoomStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

// Q_OBJECT gives this class a meta-object of its own, so moc has to process this header. The
// classes without the macro share the meta-object of QObject, which means className() cannot tell
// them apart.
class NumberOfTalkersChangedEvent : public ChatServerEvent
{
    Q_OBJECT

public:
    void execute() override;
};

class EndRoomStateLoadingEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class MessageCreatedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class SyncEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class TypingStatusChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomLeftEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomStatusChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class VisitorCallAcceptedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

// Carries Q_OBJECT too, and so depends on moc in the same way as NumberOfTalkersChangedEvent.
class VisitorCallAcceptedByOtherOperatorEvent : public ChatServerEvent
{
    Q_OBJECT

public:
    void execute() override;
};

class OperatorLoginError : public ChatServerEvent
{
public:
    void execute() override;
};

class OperatorForceLogoutEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class OperatorBillingMessageEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomStateChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class ParentBrowserPresenceEvent : public ChatServerEvent
{
public:
    void execute() override;
};

// Only logs its arguments; the model and the network are not touched.
class ControllerError : public ChatServerEvent
{
public:
    void execute() override;
};

// The lower-case class name equals the event name in the factory's table, which is matched
// exactly.
class ldims : public ChatServerEvent
{
public:
    void execute() override;
};

class LoadAccessRestrictionsIpAddressesEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class OperatorPermissionsEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class MessageDeletedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class MonitoredChatClosedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class MessageUpdatedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

class RoomTranslationStateChangedEvent : public ChatServerEvent
{
public:
    void execute() override;
};

} // namespace chat_server_event_handler_impl
