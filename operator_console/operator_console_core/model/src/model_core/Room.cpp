/*
 * Keeps the state of one chat room: its relation, status, talkers, messages and the name to show
 * for it. Setters store the new value first and then emit modelEvent, which also passes on the
 * events of the room's text messages. The shown name is derived from the room's name, its talkers
 * and whether it has a visitor, and is recomputed when the name or the talkers change. Who counts
 * as a visitor is decided through the model's operator pool.
 */
#include "model_core/Room.h"

#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/model_entities/impl/ModelPhrases.h"
#include "model_core/OperatorPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_events/RoomModelEvents.h"

#include <QDebug>
#include <QStringList>

Room::Room(qint64 roomId, RoomRelationType relationType, const QString& name, const QString& label, RoomStatus status,
           const QString& fileTransferSegment, qint64 visitorId, bool isRoomStateLoaded, Model* model)
    : m_roomId(roomId)
    , m_relationType(relationType)
    , m_name(name)
    , m_displayName(name)
    , m_label(label)
    , m_textMessagePool(new TextMessagePool(model, this))
    , m_status(status)
    , m_fileTransferSegment(fileTransferSegment)
    , m_visitorId(visitorId)
    , m_isRoomStateLoaded(isRoomStateLoaded)
    , m_model(model)
{
    // Signal to signal: the messages' events leave as the room's own.
    connect(m_textMessagePool, &TextMessagePool::modelEvent, this, &Room::modelEvent);
}

void Room::setRelationType(RoomRelationType relationType)
{
    if (relationType == m_relationType) {
        return;
    }
    const RoomRelationType oldRelationType = m_relationType;
    m_relationType = relationType;
    emit modelEvent(RoomRelationTypeChangedModelEvent(m_roomId, relationType, oldRelationType));
}

void Room::setStatus(RoomStatus status)
{
    if (status == m_status) {
        return;
    }
    const RoomStatus oldStatus = m_status;
    m_status = status;
    // A missed call gives a warning and VisitorCalling to Regular gives an info line. Other
    // changes, such as VisitorMissed to Regular, add no display event, yet they are still
    // announced below.
    if (status == RoomStatus::VisitorMissed) {
        m_model->displayEventList()->addWarning(withVisitorNickName(ModelPhrases::visitorCallMissed()));
    } else if (oldStatus == RoomStatus::VisitorCalling && status == RoomStatus::Regular) {
        m_model->displayEventList()->addInfo(withVisitorNickName(ModelPhrases::visitorCallAccepted()));
    }
    emit modelEvent(RoomStatusChangedModelEvent(m_roomId, status, oldStatus));
}

// Adds the nickname only while a visitor is online; otherwise the text is returned as it came.
QString Room::withVisitorNickName(const QString& text) const
{
    const RoomTalker visitor = onlineVisitorTalker();
    if (visitor.isNull()) {
        return text;
    }
    return text + QLatin1Char(' ') + ModelPhrases::nickname() + QLatin1Char(' ') + visitor.nickName()
        + QLatin1Char('.');
}

void Room::setName(const QString& name)
{
    if (name == m_name) {
        return;
    }
    m_name = name;
    // A new name is announced only if it alters the shown name; a room titled by its talkers'
    // nicknames keeps that title.
    updateDisplayName();
}

void Room::setLabel(const QString& label)
{
    m_label = label;
}

void Room::setFileTransferSegment(const QString& fileTransferSegment)
{
    m_fileTransferSegment = fileTransferSegment;
}

void Room::setTypingNickNames(const QString& typingNickNames)
{
    m_typingNickNames = typingNickNames;
    // Announced on each call, even when the text is the same.
    emit modelEvent(TypingNickNamesUpdatedModelEvent(m_roomId));
}

void Room::setOnlineTalkers(const RoomTalkerList& onlineTalkers)
{
    for (const RoomTalker& talker : std::as_const(m_talkers)) {
        if (!talker.isOnline()) {
            qCritical().noquote() << "Offline talker:" << talker.toString();
        }
    }
    // The server's list may be long: each talker held is looked for in a set.
    const QSet<qint64> onlineSessionIds = onlineTalkers.sessionIds();
    // The given talkers come first, in their order, then those no longer among them, marked
    // offline. Holding A and B and given B and C, the room ends with B, C and A offline. Keeping A
    // lets visitorTalker still find a visitor who has left.
    RoomTalkerList talkers = onlineTalkers;
    for (const RoomTalker& talker : std::as_const(m_talkers)) {
        if (!onlineSessionIds.contains(talker.sessionId())) {
            talkers.append(RoomTalker(talker.sessionId(), talker.nickName(), talker.talkerDetails(), false));
        }
    }
    m_talkers = talkers;
    emit modelEvent(TalkersUpdatedModelEvent(m_roomId));
    // Needs the new talkers in place, since the shown name is computed from m_talkers.
    updateDisplayName();
}

void Room::setAcceptVisitorCallCommandSent()
{
    m_isAcceptVisitorCallCommandSent = true;
    emit modelEvent(AcceptVisitorCallCommandSentModelEvent(m_roomId));
}

void Room::setProactivePending()
{
    // The mark is set once and announced once; repeated calls do nothing.
    if (m_isProactivePending) {
        return;
    }
    m_isProactivePending = true;
    emit modelEvent(RoomProactivePendingChangedModelEvent(m_roomId));
}

void Room::setRoomStateLoaded()
{
    if (m_isRoomStateLoaded) {
        qCritical() << "m_isRoomStateLoaded already is true.";
        return;
    }
    m_isRoomStateLoaded = true;
}

void Room::setTranslationSettings(const RoomTranslationSettings& translationSettings)
{
    m_translationSettings = translationSettings;
    emit modelEvent(RoomTranslationSettingsChangedModelEvent(m_roomId));
}

void Room::setNewIncomingMessagesCount(qint64 count)
{
    // Stored without an event, so listeners do not learn of the new count from here.
    m_newIncomingMessagesCount = count;
}

void Room::updateDisplayName()
{
    const QString displayName = computeDisplayName();
    if (displayName == m_displayName) {
        return;
    }
    m_displayName = displayName;
    // Goes straight to the model and not through this room's modelEvent, so receivers of that
    // signal do not get it from here.
    m_model->emitModelEvent(RoomDisplayNameChangedModelEvent(m_roomId));
}

bool Room::isProactivePending() const
{
    // The pending mark counts only in a proactive room; elsewhere it is logged and reported as
    // false.
    if (m_isProactivePending && !isProactive()) {
        qCritical() << "Only proactive room can be also proactive pending";
        return false;
    }
    return m_isProactivePending;
}

bool Room::isVisitorCallUnanswered() const
{
    // Both a calling and a missed visitor count as unanswered. Sending the accept command ends
    // that at once, before the status itself becomes Regular.
    return m_status != RoomStatus::Regular && !m_isAcceptVisitorCallCommandSent;
}

bool Room::isOperatorSession(qint64 sessionId) const
{
    // Depends on the operator pool's current content: a session not found there is treated as a
    // visitor's.
    return m_model->operatorPool()->operatorByOperatorSessionId(sessionId) != nullptr;
}

// Takes the first talker who is no operator, online or not; a null talker means there is none.
RoomTalker Room::visitorTalker() const
{
    for (const RoomTalker& talker : m_talkers) {
        if (!isOperatorSession(talker.sessionId())) {
            return talker;
        }
    }
    return RoomTalker();
}

RoomTalker Room::onlineVisitorTalker() const
{
    for (const RoomTalker& talker : m_talkers) {
        if (talker.isOnline() && !isOperatorSession(talker.sessionId())) {
            return talker;
        }
    }
    return RoomTalker();
}

bool Room::hasVisitor() const
{
    // The status settles it without a search; the talkers are tried next, and the messages last,
    // as their list can be long. A visitor's message is enough even when no visitor is among the
    // talkers.
    if (m_status == RoomStatus::VisitorCalling || m_status == RoomStatus::VisitorMissed) {
        return true;
    }
    if (!visitorTalker().isNull()) {
        return true;
    }
    for (const TextMessage& message : m_textMessagePool->textMessages()) {
        if (message.messageType() == TextMessageType::Visitor) {
            return true;
        }
    }
    return false;
}

// A room with a visitor goes by its own name. Otherwise it is titled by the other online talkers:
// with me, Ann and Bob online it reads "Ann, Bob", and with nobody else online it falls back to
// m_name.
QString Room::computeDisplayName() const
{
    if (hasVisitor()) {
        return m_name;
    }
    QStringList nickNames;
    for (const RoomTalker& talker : m_talkers) {
        if (talker.isOnline() && talker.sessionId() != m_model->myOperatorSessionId()) {
            nickNames.append(talker.nickName());
        }
    }
    return nickNames.isEmpty() ? m_name : nickNames.join(QStringLiteral(", "));
}
