/*
 * Builds the pools of one login, funnels their events through emitModelEvent and carries the state
 * from loading to loaded. A load starts with a reset and the login's ids, the pools are filled
 * next, and the closing step sets the loaded flag, announces it and reads the operator's presence
 * from the operator pool. The same flag governs unsent texts: while it is false they wait for
 * their rooms, and once it is true those without a room become warning display events.
 */
#include "model_core/Model.h"

#include "model_core/AccessRestrictionsPool.h"
#include "model_core/CannedResponsePool.h"
#include "model_core/DisplayEventList.h"
#include "model_core/ModelUtil.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/UnsentTextMessages.h"
#include "model_core/VisitorPool.h"
#include "model_core/VisitorToRoomRelations.h"
#include "model_core/model_events/ConsoleModelEvents.h"
#include "model_core/model_entities/impl/ModelPhrases.h"
#include "model_core/model_events/OperatorModelEvents.h"

#include <QDebug>
#include <QPointer>

Model::Model(QObject* parent)
    : QObject(parent)
{
    m_roomPool = new RoomPool(this);
    m_visitorPool = new VisitorPool(this);
    m_operatorPool = new OperatorPool(this);
    m_cannedResponsePool = new CannedResponsePool(this);
    m_accessRestrictionsPool = new AccessRestrictionsPool(this);
    m_displayEventList = new DisplayEventList(this);
    m_unsentTextMessages = new UnsentTextMessages(this);
    m_visitorToRoomRelations = new VisitorToRoomRelations(this);
    // This constructor already announces through emitModelEvent, at a moment when
    // m_myOperatorPermissions is still null.
    m_myOperatorPermissions = new MyOperatorPermissions(this);

    // Pools that emit their own modelEvent signal are joined here; MyOperatorPermissions calls
    // emitModelEvent itself and needs no connection.
    connect(m_roomPool, &RoomPool::modelEvent, this, &Model::emitModelEvent);
    connect(m_operatorPool, &OperatorPool::modelEvent, this, &Model::emitModelEvent);
    connect(m_cannedResponsePool, &CannedResponsePool::modelEvent, this, &Model::emitModelEvent);
    connect(m_displayEventList, &DisplayEventList::modelEvent, this, &Model::emitModelEvent);

    // Comes last because reset calls into the pools created above.
    reset();
}

void Model::emitModelEvent(const ModelEvent& event)
{
    // Listeners that subscribe from here on are not this event's.
    const quint64 mark = m_roomEventRouter.mark();
    // A receiver may delete the model while it handles the event; the router is a member, so it
    // must not be touched after that.
    const QPointer<Model> self(this);
    emit modelEvent(event);
    if (!self)
        return;
    // Events that concern no room yield no id and end with the receivers of modelEvent.
    if (const std::optional<qint64> roomId = RoomEventRouter::roomIdOf(event))
        m_roomEventRouter.deliver(*roomId, event, mark);
}

int Model::roomEventListenerCount(qint64 roomId) const
{
    // Qt's normalized signature drops const and the reference, hence ModelEvent for a signal that
    // takes const ModelEvent&.
    return receivers(SIGNAL(modelEvent(ModelEvent))) + m_roomEventRouter.listenerCount(roomId);
}

void Model::onStartOperatorConsoleStateLoading(qint64 myMessageAuthorId, qint64 myOperatorSessionId,
                                               const QString& cannedResponseOwnerName,
                                               const QString& fileTransferSegment, bool flag)
{
    Q_UNUSED(flag)
    reset();
    // Set after the reset, which would otherwise zero the ids and clear the texts again.
    m_myMessageAuthorId = myMessageAuthorId;
    m_myOperatorSessionId = myOperatorSessionId;
    m_cannedResponseOwnerName = cannedResponseOwnerName;
    m_fileTransferSegment = fileTransferSegment;
}

void Model::onEndOperatorConsoleStateLoading()
{
    if (m_isOperatorConsoleStateLoaded) {
        qCritical() << "Operator console state is already loaded";
        return;
    }
    // Must be set before the unsent texts are reported, since that method returns at once while
    // the flag is false.
    m_isOperatorConsoleStateLoaded = true;
    emitModelEvent(IsOperatorConsoleStateLoadedUpdatedModelEvent());
    reportUnsentTextMessagesOfClosedRooms();
    if (const Operator* me = m_operatorPool->operatorByOperatorSessionId(m_myOperatorSessionId)) {
        // The reset left the presence Offline, so an operator listed as Offline causes no presence
        // event here. The operator pool must be filled by now, or the lookup fails and the
        // presence stays as it was.
        setMyPresenceStatus(me->presenceStatus());
    } else {
        qCritical() << "Operator not found by m_myOperatorSessionId=" << m_myOperatorSessionId;
    }
}

void Model::reset()
{
    // Cleared before the rooms go, so that emptying the room pool turns no unsent text into a
    // warning; the texts wait for the rooms to be loaded again.
    m_isOperatorConsoleStateLoaded = false;
    m_myMessageAuthorId = 0;
    m_myOperatorSessionId = 0;
    m_cannedResponseOwnerName.clear();
    m_fileTransferSegment.clear();
    m_myPresenceStatus = OperatorPresenceStatus::Offline;
    setBillingMessages(BillingMessageList());
    m_roomPool->reset();
    m_visitorPool->clear();
    m_operatorPool->reset();
    m_cannedResponsePool->reset();
    m_visitorToRoomRelations->reset();
    m_accessRestrictionsPool->reset();
    m_myOperatorPermissions->reset();
}

void Model::keepUnsentTextMessage(qint64 roomId, const QString& text, bool wasSent)
{
    m_unsentTextMessages->add(roomId, {text, wasSent});
    // With the room present the text just stays in the store. Without it the report runs, and does
    // nothing until the state is loaded.
    if (!m_roomPool->roomByRoomId(roomId))
        reportUnsentTextMessagesOfClosedRooms();
}

void Model::addUnsentTextWarning(const QString& line)
{
    m_displayEventList->addWarning(line);
    m_unsentTextMessages->addWarningLine(line);
}

void Model::takeOverUnsentTexts(UnsentTextMessages* other)
{
    // Emptying the other store into a local one first keeps these loops from walking a store that
    // the calls inside them add to.
    UnsentTextMessages taken(nullptr);
    taken.takeAllFrom(other);
    for (const QString& line : taken.warningLines())
        addUnsentTextWarning(line);
    for (qint64 roomId : taken.roomIds()) {
        for (const UnsentTextMessages::Entry& entry : taken.take(roomId))
            keepUnsentTextMessage(roomId, entry.text, entry.wasSent);
    }
}

void Model::onRoomDeleted(qint64 roomId)
{
    // Spares the walk over all kept texts when the deleted room has none.
    if (!m_unsentTextMessages->entries(roomId).isEmpty())
        reportUnsentTextMessagesOfClosedRooms();
}

void Model::reportUnsentTextMessagesOfClosedRooms()
{
    if (!m_isOperatorConsoleStateLoaded)
        return;
    // A copy of the ids, since take changes the store during the loop.
    const QList<qint64> roomIds = m_unsentTextMessages->roomIds();
    for (qint64 roomId : roomIds) {
        if (m_roomPool->roomByRoomId(roomId))
            continue;
        // The entries leave the store before their warnings are announced, so a listener that gets
        // back here does not report them twice.
        for (const UnsentTextMessages::Entry& entry : m_unsentTextMessages->take(roomId))
            addUnsentTextWarning(ModelPhrases::unsentMessageOfClosedChat().arg(entry.text));
    }
}

void Model::setMyPresenceStatus(OperatorPresenceStatus presenceStatus)
{
    if (presenceStatus == m_myPresenceStatus) {
        return;
    }
    m_myPresenceStatus = presenceStatus;
    emitModelEvent(MyOperatorPresenceStatusChangedModelEvent());
}

void Model::setBillingMessages(const BillingMessageList& billingMessages)
{
    // Not compared with the old list: each call is announced, also the one made by reset.
    m_billingMessages = billingMessages;
    emitModelEvent(BillingMessagesChangedModelEvent());
}

bool Model::canInviteVisitorToChat(qint64 visitorId) const
{
    // Refuses a visitor who is unknown, already has a proactive room or is related to a room.
    return m_visitorPool->containsVisitor(visitorId) && !m_roomPool->proactiveRoomByVisitorId(visitorId)
        && !m_visitorToRoomRelations->roomByVisitorId(visitorId);
}

VisitorChatStatus Model::visitorChatStatus(qint64 visitorId) const
{
    if (!m_visitorPool->containsVisitor(visitorId)) {
        // Without noquote, QDebug would print the QString in quotation marks.
        qCritical().noquote() << ModelUtil::visitorNotFoundText(visitorId);
        return VisitorChatStatus::NotInChat;
    }
    qint64 roomId = 0;
    if (!m_visitorToRoomRelations->roomIdByVisitorId(visitorId, &roomId)) {
        return VisitorChatStatus::NotInChat;
    }
    const Room* room = m_roomPool->roomByRoomId(roomId);
    // A room that is only monitored, or is not in the pool, counts as other operators' chat. If
    // visitor 7 is related to room 5, the result is MyChat only when room 5 is pooled with another
    // relation than Monitor.
    if (room && room->relationType() != RoomRelationType::Monitor) {
        return VisitorChatStatus::MyChat;
    }
    return VisitorChatStatus::OtherOperatorsChat;
}
