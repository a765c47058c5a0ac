#pragma once

#include "model_core/RoomEventRouter.h"
#include "model_core/VisitorChatStatus.h"
#include "model_core/model_entities/BillingMessageList.h"
#include "model_core/model_entities/OperatorPresenceStatus.h"

#include <QObject>
#include <QString>

#include <type_traits>

class AccessRestrictionsPool;
class CannedResponsePool;
class DisplayEventList;
class ModelEvent;
class MyOperatorPermissions;
class OperatorPool;
class RoomPool;
class UnsentTextMessages;
class VisitorPool;
class VisitorToRoomRelations;

// The in-memory state of one login: the operator's identity and presence,
// the billing messages and the pools of rooms, visitors, operators, canned
// responses, access restrictions, display events, visitor-to-room
// relations and permissions. Every change is made first and then announced,
// synchronously, through emitModelEvent.
//
// Who hears an event, in this order:
// 1. the receivers of modelEvent, in the order they connected: every event
//    of the login, whatever room it concerns;
// 2. for an event whose type names a room (room, typing, talker and text
//    message events), the listeners of that room (connectRoomEvents), in the
//    order they subscribed. They come after every receiver of modelEvent,
//    also after one that connected later than they subscribed, so a room's
//    listener reads what the login's receivers (the view context, the
//    watchers that reset a room's counters) made of the event first.
// A room's deletion reaches the room's listeners too, after the room is
// gone. A listener connected or subscribed while an event is being
// delivered does not get that event; one whose receiver is deleted while an
// event is being delivered is not called again. An event emitted by a
// listener is delivered whole, in the same order, before the rest of the
// event in hand.
class Model : public QObject
{
    Q_OBJECT

public:
    explicit Model(QObject* parent = nullptr);

    // Announces an event: every announcement of the model and its pools
    // goes through here (a plain emission of modelEvent would not reach the
    // rooms' listeners).
    void emitModelEvent(const ModelEvent& event);

    // Subscribes a listener to the events of one room: slot is a member
    // function of receiver taking a ModelEvent, or a function object that
    // lives as long as receiver. The room need not exist yet; the
    // subscription ends with the receiver.
    template <typename Receiver, typename Slot>
    void connectRoomEvents(qint64 roomId, Receiver* receiver, Slot slot)
    {
        if constexpr (std::is_member_function_pointer_v<Slot>) {
            m_roomEventRouter.subscribe(roomId, receiver,
                                        [receiver, slot](const ModelEvent& event) { (receiver->*slot)(event); });
        } else {
            m_roomEventRouter.subscribe(roomId, receiver, std::move(slot));
        }
    }
    // How many listeners an event of the room reaches: the receivers of
    // modelEvent and the room's own listeners.
    int roomEventListenerCount(qint64 roomId) const;

    // Clears the model, then keeps the login's own ids and texts.
    void onStartOperatorConsoleStateLoading(qint64 myMessageAuthorId, qint64 myOperatorSessionId,
                                            const QString& cannedResponseOwnerName,
                                            const QString& fileTransferSegment, bool flag);
    // Marks the state loaded and takes the operator's presence from the
    // operator list.
    void onEndOperatorConsoleStateLoading();
    // Empties everything but the display events and the unsent texts.
    void reset();

    // Keeps a message of the operator's that was not sent, whole, for its
    // room's message editor (wasSent false: a draft the editor held). Once
    // the login's state is loaded, a text whose room is not there becomes a
    // warning display event that quotes it whole, where the operator can
    // still copy it.
    void keepUnsentTextMessage(qint64 roomId, const QString& text, bool wasSent);
    // Adds a warning display event that quotes an unsent text whole (its
    // chat closed, or an invitation that may not have been delivered); the
    // unsent texts keep the line too, for a window opened again.
    void addUnsentTextWarning(const QString& line);
    // Takes over the texts and lines of another store (one a window left
    // when it went), as if they were kept here.
    void takeOverUnsentTexts(UnsentTextMessages* other);
    // The room pool calls this after deleting a room.
    void onRoomDeleted(qint64 roomId);

    void setMyPresenceStatus(OperatorPresenceStatus presenceStatus);
    void setBillingMessages(const BillingMessageList& billingMessages);

    bool canInviteVisitorToChat(qint64 visitorId) const;
    VisitorChatStatus visitorChatStatus(qint64 visitorId) const;

    qint64 myMessageAuthorId() const { return m_myMessageAuthorId; }
    qint64 myOperatorSessionId() const { return m_myOperatorSessionId; }
    const QString& cannedResponseOwnerName() const { return m_cannedResponseOwnerName; }
    const QString& fileTransferSegment() const { return m_fileTransferSegment; }
    OperatorPresenceStatus myPresenceStatus() const { return m_myPresenceStatus; }
    bool isOperatorConsoleStateLoaded() const { return m_isOperatorConsoleStateLoaded; }
    const BillingMessageList& billingMessages() const { return m_billingMessages; }

    RoomPool* roomPool() const { return m_roomPool; }
    VisitorPool* visitorPool() const { return m_visitorPool; }
    OperatorPool* operatorPool() const { return m_operatorPool; }
    CannedResponsePool* cannedResponsePool() const { return m_cannedResponsePool; }
    AccessRestrictionsPool* accessRestrictionsPool() const { return m_accessRestrictionsPool; }
    DisplayEventList* displayEventList() const { return m_displayEventList; }
    UnsentTextMessages* unsentTextMessages() const { return m_unsentTextMessages; }
    VisitorToRoomRelations* visitorToRoomRelations() const { return m_visitorToRoomRelations; }
    MyOperatorPermissions* myOperatorPermissions() const { return m_myOperatorPermissions; }

signals:
    void modelEvent(const ModelEvent& event);

private:
    // The unsent texts of rooms that are not in the pool become warning
    // display events; only once the login's state is loaded, since a reload
    // brings the rooms back.
    void reportUnsentTextMessagesOfClosedRooms();

    qint64 m_myMessageAuthorId = 0;
    qint64 m_myOperatorSessionId = 0;
    QString m_cannedResponseOwnerName;
    QString m_fileTransferSegment;
    OperatorPresenceStatus m_myPresenceStatus = OperatorPresenceStatus::Offline;
    RoomPool* m_roomPool = nullptr;
    VisitorPool* m_visitorPool = nullptr;
    OperatorPool* m_operatorPool = nullptr;
    CannedResponsePool* m_cannedResponsePool = nullptr;
    AccessRestrictionsPool* m_accessRestrictionsPool = nullptr;
    DisplayEventList* m_displayEventList = nullptr;
    UnsentTextMessages* m_unsentTextMessages = nullptr;
    VisitorToRoomRelations* m_visitorToRoomRelations = nullptr;
    MyOperatorPermissions* m_myOperatorPermissions = nullptr;
    RoomEventRouter m_roomEventRouter;
    bool m_isOperatorConsoleStateLoaded = false;
    BillingMessageList m_billingMessages;
};
