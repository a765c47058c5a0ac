/*
 * Checks operator requests against the model and turns them into server commands or web-API jobs.
 * Room operations find the room by its id and send a command through the network; sending or
 * editing a text also informs the room's typing manager. Message texts that the network refuses at
 * once, or reports later as undelivered, meet in reportMessageNotDelivered, which hands them back
 * to the operator. Web-API requests take another road: each gets its own API object with the
 * current login, and all share one network access manager.
 */
#include "controller/impl/ControllerImpl.h"

#include "controller/ControllerAsyncJob.h"
#include "controller/ControllerNeeds.h"
#include "controller/impl/ControllerPhrases.h"
#include "controller/impl/OperatorAuthenticationWatcher.h"
#include "controller/impl/OperatorPresenceManager.h"
#include "controller/impl/SyncManager.h"
#include "controller/impl/TypingManager.h"
#include "controller/impl/VisitorMonitoringOnOffManager.h"
#include "model_core/DisplayEventList.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "network_events/CommandsNotDeliveredNetworkEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommandFactory.h"
#include "network_webapi/AccessRestrictionsWebApi.h"
#include "network_webapi/CannedResponsesWebApi.h"
#include "network_webapi/WebApiResponseJob.h"
#include "qtaux_core/time/WallClock.h"
#include "qtaux_widgets_base/common/ModalDialog.h"

#include <QDebug>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPointer>

namespace controller_impl {

ControllerImpl::ControllerImpl(ControllerNeeds* needs, QObject* parent, IdleStateSource* idleStateSource)
    : Controller(parent)
    , m_needs(needs)
{
    m_needs->setParent(this);
    m_operatorAuthenticationWatcher = new OperatorAuthenticationWatcher(this);
    m_operatorPresenceManager = new OperatorPresenceManager(m_needs, this, idleStateSource);
    m_syncManager = new SyncManager(m_needs, this);
    // No pointer is kept, as nothing here calls this manager after its construction.
    new VisitorMonitoringOnOffManager(m_needs, this);
    connect(m_needs->network(), &Network::networkEvent, this, &ControllerImpl::onNetworkEvent);
}

QString ControllerImpl::chatInvitationBlockedCompanyLogin()
{
    return QStringLiteral("quorvane_test");
}

// Cuts the text to at most length UTF-16 units, or one fewer where the cut would split a surrogate
// pair. Take a letter followed by an emoji, three units in all, and length 2: unit 1 is the high
// half and unit 2 the low half, so length drops to 1 and only the letter is left.
QString ControllerImpl::leftKeepingSurrogatePairs(const QString& text, int length)
{
    // This return also keeps text.at(length) below within range, since that unit exists only in a
    // longer text.
    if (text.size() <= length)
        return text;
    if (length > 0 && text.at(length - 1).isHighSurrogate() && text.at(length).isLowSurrogate())
        --length;
    return text.left(length);
}

// Trims before cutting, so that blanks at the ends do not use up the limit. A text of blanks alone
// becomes empty, which sendTextMessageToRoom takes as nothing to send.
QString ControllerImpl::prepareTextMessage(const QString& text)
{
    return leftKeepingSurrogatePairs(text.trimmed(), kMaxTextMessageLength);
}

// Adds an ellipsis only when something was cut off, so the result can be one unit longer than
// kQuotedTextLength.
QString ControllerImpl::quotedTextStart(const QString& text)
{
    const QString start = leftKeepingSurrogatePairs(text, kQuotedTextLength);
    return start.size() < text.size() ? start + QChar(0x2026) : start;
}

// Serves both ways a send can fail: sendMessageCommand calls it when the network refuses a command
// at once, onNetworkEvent when the network reports commands later. Commands with other names are
// passed over without a log line.
void ControllerImpl::reportMessageNotDelivered(const NetworkCommand& command)
{
    // Both carry the operator's text as their third argument, after the
    // room (or the invited visitor) and the client's time.
    const bool isMessage = command.name() == QLatin1String("MESSAGE");
    if (!isMessage && command.name() != QLatin1String("POPUP"))
        return;
    qint64 id = 0;
    QString text;
    // Argument 0 is a room id for MESSAGE but a visitor id for POPUP, so id may be used to find a
    // room only after the invitation branch has returned.
    if (!command.args().getInt64(0, &id) || !command.args().get(2, &text)) {
        qCritical().noquote() << "Cannot read the text of an undelivered " + command.name();
        return;
    }
    Model* model = m_needs->model();
    if (!isMessage) {
        // The invitation's room is a placeholder that takes no second text:
        // the whole text stays on the Events page.
        model->addUnsentTextWarning(ControllerPhrases::invitationMayNotHaveBeenDelivered().arg(text));
        return;
    }
    // Never sent again behind the operator's back (it may have arrived):
    // the text goes back to its room's editor, or, with the room closed, the
    // Events page keeps it whole.
    const bool roomIsThere = roomByRoomId(id) != nullptr;
    // Called whether or not the room is open. The shortened warning below is added for an open
    // room only, because for a closed one the Events page already holds the whole text.
    model->keepUnsentTextMessage(id, text, true);
    if (roomIsThere)
        model->displayEventList()->addWarning(
            ControllerPhrases::messageMayNotHaveBeenDelivered().arg(quotedTextStart(text)));
}

// The way out for commands whose text must not get lost. A false result is reported at once; a
// command accepted here can still come back through onNetworkEvent.
void ControllerImpl::sendMessageCommand(const NetworkCommand& command)
{
    if (!m_needs->network()->sendCommandToServer(command))
        reportMessageNotDelivered(command);
}

void ControllerImpl::onNetworkEvent(const NetworkEvent& event)
{
    // The cast below is valid for this event type only, so every other event must leave here.
    if (event.type() != NetworkEventType(NetworkEventType::CommandsNotDeliveredNetworkEvent))
        return;
    // One event can carry several commands, and each text is handed back on its own.
    for (const NetworkCommand& command : networkEventCast<CommandsNotDeliveredNetworkEvent>(event).commands())
        reportMessageNotDelivered(command);
}

void ControllerImpl::setManualAway(bool away)
{
    m_operatorPresenceManager->setManualAway(away);
}

void ControllerImpl::sync(const QList<qint64>& roomIds)
{
    m_syncManager->sync(roomIds);
}

// Returns null when the model has no such room, so callers check before use. The pointer must not
// be kept across an event loop, in which the model may delete the room.
Room* ControllerImpl::roomByRoomId(qint64 roomId) const
{
    return m_needs->model()->roomPool()->roomByRoomId(roomId);
}

void ControllerImpl::sendTextMessageToChatServer(const QString& text, qint64 roomId)
{
    Room* room = roomByRoomId(roomId);
    if (!room) {
        qCritical() << "Room not found by roomId=" << roomId;
        return;
    }
    // The test account's information box runs an event loop, in which the
    // connection may drop and the model take the room away, or the window
    // close and take this controller along.
    const QPointer<ControllerImpl> self(this);
    sendTextMessageToRoom(text, room);
    // Must come before any member is used: roomByRoomId reads m_needs, which is gone if the
    // controller was destroyed meanwhile.
    if (!self)
        return;
    // Looked up again by id, because the earlier pointer may no longer be valid.
    room = roomByRoomId(roomId);
    if (room)
        notifyTextMessageSent(room);
}

// Picks the command by the kind of room: a proactive room's text goes out as an invitation
// addressed to the visitor's id, any other room's text as a message addressed to the room's id.
// The room may be gone by the time this returns.
void ControllerImpl::sendTextMessageToRoom(const QString& text, Room* room)
{
    // The first invitation marks the room as pending, and from then on further texts are refused
    // here.
    if (room->isProactivePending()) {
        qCritical() << "Sending a message to the proactive pending room is prohibited.";
        return;
    }
    const QString preparedText = prepareTextMessage(text);
    // Leaves before setProactivePending, so a blank text does not use up the room's one
    // invitation.
    if (preparedText.isEmpty())
        return;
    const qint64 clientTimestamp = WallClock::nowMillis();
    if (room->isProactive()) {
        const QString companyLogin = m_needs->companyLogin();
        if (companyLogin == chatInvitationBlockedCompanyLogin()) {
            showInformationBox(ControllerPhrases::chatInvitationIsBlocked(),
                               ControllerPhrases::chatInvitationFeatureIsBlockedForAccount().arg(companyLogin));
            // The room was not marked as pending, and it must not be touched after the box, whose
            // event loop may have removed it.
            return;
        }
        // Set before sending, since a refused send is reported from within sendMessageCommand, and
        // by then the room must already count as pending.
        room->setProactivePending();
        sendMessageCommand(NetworkCommandFactory::createPopupCommand(room->visitorId(), clientTimestamp, preparedText));
        return;
    }
    sendMessageCommand(NetworkCommandFactory::createMessageCommand(room->roomId(), clientTimestamp, preparedText));
}

// Used for new and edited messages alike. It needs a live room, so callers look the room up first.
void ControllerImpl::notifyTextMessageSent(Room* room)
{
    TypingManager::getOrCreateInstance(m_needs, room)->onTextMessageSent();
}

void ControllerImpl::showInformationBox(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setDefaultButton(static_cast<QPushButton*>(nullptr));
    // Returns only after the box is closed. Other events are handled meanwhile, so callers must
    // check again what they held before the call.
    ModalDialog(box, nullptr).exec();
}

void ControllerImpl::sendEditTextMessageCommandToChatServer(const QString& text, qint64 roomId,
                                                            qint64 textMessageId)
{
    Room* room = roomByRoomId(roomId);
    if (!room) {
        qCritical() << "Room not found by roomId=" << roomId;
        return;
    }
    const TextMessage textMessage = room->textMessagePool()->textMessageByTextMessageId(textMessageId);
    if (textMessage.isNull()) {
        qCritical() << "TextMessage not found by textMessageId=" << textMessageId;
        return;
    }
    // Only the operator's own messages may be edited; the model knows which author id is theirs.
    if (textMessage.messageAuthorId() != m_needs->model()->myMessageAuthorId()) {
        qCritical() << "Can't edit TextMessage that belongs to other user, textMessageId=" << textMessageId;
        return;
    }
    m_needs->network()->sendCommandToServer(
        NetworkCommandFactory::createEditMessageCommand(roomId, textMessageId, text));
    notifyTextMessageSent(room);
}

void ControllerImpl::notifyTyping(qint64 roomId)
{
    Room* room = roomByRoomId(roomId);
    // Unlike the sending methods, this one ignores an unknown room without a log line.
    if (!room)
        return;
    TypingManager::getOrCreateInstance(m_needs, room)->onTyping();
}

// The room's status decides first, then, for a regular room, the operator's relation to it. A room
// that is only monitored is joined, a calling or missed visitor is accepted, and a room where the
// operator already talks is refused.
void ControllerImpl::acceptVisitorCall(qint64 roomId)
{
    Room* room = roomByRoomId(roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId);
        return;
    }
    Network* network = m_needs->network();
    switch (room->status().value()) {
    case RoomStatus::Regular:
        switch (room->relationType().value()) {
        case RoomRelationType::Talker:
            qCritical() << "Room" << roomId << "is already answered";
            return;
        case RoomRelationType::Monitor:
            network->sendCommandToServer(NetworkCommandFactory::createJoinChatCommand(roomId));
            break;
        default:
            qCritical() << "Unhandled RoomRelationType: " << room->relationType().name();
            return;
        }
        // The break after the join command left only the inner switch. Without this one, control
        // would fall into the cases below and send an accept command as well.
        break;
    case RoomStatus::VisitorCalling:
    case RoomStatus::VisitorMissed:
        network->sendCommandToServer(NetworkCommandFactory::createAcceptVisitorCallCommand(roomId));
        break;
    default:
        // Only the three known statuses reach the model; nothing to answer otherwise.
        qCritical() << "Unhandled RoomStatus: " << room->status().value();
        return;
    }
    // Reached only after a join or accept command was handed to the network, as every refusal
    // returns earlier.
    room->setAcceptVisitorCallCommandSent();
}

// The order matters: the visitor's nickname and the proactive flag are read from the room, so its
// deletion comes last.
void ControllerImpl::leaveRoom(qint64 roomId)
{
    Model* model = m_needs->model();
    Room* room = roomByRoomId(roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId);
        return;
    }
    if (room->status() == RoomStatus::VisitorCalling) {
        const RoomTalker visitorTalker = room->onlineVisitorTalker();
        // The visitor may no longer be online, and without a nickname there is no warning to add.
        if (!visitorTalker.isNull())
            model->displayEventList()->addWarning(ControllerPhrases::visitorCallIgnored().arg(visitorTalker.nickName()));
    }
    // A proactive room is removed from the model only; the server gets no leave command for it.
    if (!room->isProactive())
        m_needs->network()->sendCommandToServer(NetworkCommandFactory::createLeaveRoomCommand(roomId));
    // The room pointer must not be used after this call.
    model->roomPool()->deleteRoom(roomId);
}

void ControllerImpl::sendInvitation(qint64 operatorSessionId, qint64 roomId)
{
    // Both the operator and the room must be known to the model before a command is built.
    if (!m_needs->model()->operatorPool()->operatorByOperatorSessionId(operatorSessionId)) {
        qCritical() << "Operator for invitation not found by sessionId: " << operatorSessionId;
        return;
    }
    if (!roomByRoomId(roomId)) {
        qCritical() << "Room for invitation not found by roomId: " << roomId;
        return;
    }
    m_needs->network()->sendCommandToServer(
        NetworkCommandFactory::createInviteOperatorCommand(operatorSessionId, roomId));
}

void ControllerImpl::sendDeleteTextMessageCommandToChatServer(qint64 roomId, qint64 textMessageId)
{
    Room* room = roomByRoomId(roomId);
    if (!room) {
        qCritical() << "Room not found by roomId: " << roomId;
        return;
    }
    // The lookup only confirms that the model knows the message; the model itself is not changed
    // here.
    if (room->textMessagePool()->textMessageByTextMessageId(textMessageId).isNull()) {
        qCritical() << "TextMessage not found by textMessageId: " << textMessageId;
        return;
    }
    m_needs->network()->sendCommandToServer(NetworkCommandFactory::createDeleteMessageCommand(roomId, textMessageId));
}

void ControllerImpl::sendChangeRoomTranslationSettingsToChatServer(qint64 roomId, bool enabled,
                                                                   const QString& languageCode)
{
    Room* room = roomByRoomId(roomId);
    if (!room) {
        qCritical() << "Room not found by roomId: " << roomId;
        return;
    }
    const RoomTranslationSettings& settings = room->translationSettings();
    if (!settings.isAvailable()) {
        qCritical() << "Room Translations is not enabled, roomId: " << roomId;
        return;
    }
    if (languageCode.isEmpty()) {
        qCritical() << "Invalid Language Code: " << roomId;
        return;
    }
    // Sends nothing when neither value changes. With translation on for "de", a request for on and
    // "de" ends here, while off and "de" or on and "fr" goes to the server.
    if (enabled == settings.isEnabled() && languageCode == settings.languageCode())
        return;
    m_needs->network()->sendCommandToServer(
        NetworkCommandFactory::createChangeRoomTranslationSettingsCommand(roomId, languageCode, enabled));
}

template <class WebApi>
WebApi* ControllerImpl::newWebApi()
{
    // Created at the first web-API request, then reused by later ones and owned by the controller.
    if (!m_webApiNetworkAccessManager)
        m_webApiNetworkAccessManager = new QNetworkAccessManager(this);
    // The login is read at each request, so changed settings take effect with the next one. The
    // object gets no parent here: the caller must pass it to createAsyncJob, which sees to its
    // deletion.
    auto* webApi = new WebApi(m_needs->companyLogin(), m_needs->operatorLogin(), m_needs->operatorPassword());
    webApi->setNetworkAccessManager(m_webApiNetworkAccessManager);
    return webApi;
}

ControllerAsyncJob* ControllerImpl::createAsyncJob(QObject* webApi, WebApiResponseJob* job)
{
    connect(job, &WebApiResponseJob::finished, webApi, &QObject::deleteLater);
    // Covers a job deleted before it finishes, for example along with the ControllerAsyncJob that
    // owns it. After a normal end both connections may fire, and repeated deleteLater calls still
    // delete the object only once.
    connect(job, &QObject::destroyed, webApi, &QObject::deleteLater);
    return new ControllerAsyncJob(job, this);
}

// The request is started first and wrapped second, because createAsyncJob ties the API object's
// lifetime to an existing job. The other web-API methods below follow the same order.
ControllerAsyncJob* ControllerImpl::createCannedResponse(const QString& title, const QString& text)
{
    auto* webApi = newWebApi<CannedResponsesWebApi>();
    return createAsyncJob(webApi, webApi->addCannedResponse(title, text));
}

ControllerAsyncJob* ControllerImpl::deleteCannedResponse(const QString& companyCannedResponseIdHash)
{
    auto* webApi = newWebApi<CannedResponsesWebApi>();
    return createAsyncJob(webApi, webApi->deleteCannedResponse(companyCannedResponseIdHash));
}

ControllerAsyncJob* ControllerImpl::updateCannedResponse(const QString& companyCannedResponseIdHash,
                                                         const QString& title, const QString& text)
{
    auto* webApi = newWebApi<CannedResponsesWebApi>();
    return createAsyncJob(webApi, webApi->updateCannedResponse(companyCannedResponseIdHash, title, text));
}

ControllerAsyncJob* ControllerImpl::addAccessRestrictionsIpAddress(const QString& ipAddress,
                                                                   const QString& description)
{
    auto* webApi = newWebApi<AccessRestrictionsWebApi>();
    return createAsyncJob(webApi, webApi->addIpAddress(ipAddress, description));
}

// The address itself names the entry to delete, whereas canned responses are named by a hash.
ControllerAsyncJob* ControllerImpl::deleteAccessRestrictionsIpAddress(const QString& ipAddress)
{
    auto* webApi = newWebApi<AccessRestrictionsWebApi>();
    return createAsyncJob(webApi, webApi->deleteIpAddress(ipAddress));
}

} // namespace controller_impl
