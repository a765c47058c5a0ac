#pragma once

#include "model_core/VisitorChatStatus.h"
#include "model_core/model_entities/BillingMessageList.h"
#include "model_core/model_entities/OperatorPresenceStatus.h"

#include <QObject>
#include <QString>

class AccessRestrictionsPool;
class CannedResponsePool;
class DisplayEventList;
class ModelEvent;
class MyOperatorPermissions;
class OperatorPool;
class RoomPool;
class VisitorPool;
class VisitorToRoomRelations;

// The in-memory state of one login: the operator's identity and presence,
// the billing messages and the pools of rooms, visitors, operators, canned
// responses, access restrictions, display events, visitor-to-room
// relations and permissions. Every change is made first and then announced,
// synchronously, on modelEvent.
class Model : public QObject
{
    Q_OBJECT

public:
    explicit Model(QObject* parent = nullptr);

    void emitModelEvent(const ModelEvent& event);

    // Clears the model, then keeps the login's own ids and texts.
    void onStartOperatorConsoleStateLoading(qint64 myMessageAuthorId, qint64 myOperatorSessionId,
                                            const QString& cannedResponseOwnerName,
                                            const QString& fileTransferSegment, bool flag);
    // Marks the state loaded and takes the operator's presence from the
    // operator list.
    void onEndOperatorConsoleStateLoading();
    // Empties everything but the display events.
    void reset();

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
    VisitorToRoomRelations* visitorToRoomRelations() const { return m_visitorToRoomRelations; }
    MyOperatorPermissions* myOperatorPermissions() const { return m_myOperatorPermissions; }

signals:
    void modelEvent(const ModelEvent& event);

private:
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
    VisitorToRoomRelations* m_visitorToRoomRelations = nullptr;
    MyOperatorPermissions* m_myOperatorPermissions = nullptr;
    bool m_isOperatorConsoleStateLoaded = false;
    BillingMessageList m_billingMessages;
};
