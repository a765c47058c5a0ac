/*
 * Builds the notification of a call in one room, keeps it in step with the model and carries out
 * the operator's answer. The constructor subscribes to model events and takes from the room's
 * status which of two forms the window has, a visitor's call or an operator's. Later events either
 * close the window or bring the visitor's first message, which rebuilds the body. The room is held
 * by id and looked up again by the methods that read it, as it can leave the pool while the
 * notification shows.
 */
#include "corner_notifications/impl/NewCallNotification.h"

#include "corner_notifications/impl/CornerNotificationsPhrases.h"
#include "corner_notifications/impl/NotificationIcons.h"
#include "corner_notifications/impl/NotificationText.h"

#include "config/EventsConfig.h"
#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/RoomModelEvents.h"
#include "model_core/model_events/TextMessageModelEvents.h"
#include "view_context/ViewContext.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

namespace corner_notifications_impl {

NewCallNotification::NewCallNotification(ViewContext* viewContext, qint64 roomId)
    : NotificationWidget(viewContext)
    , m_roomId(roomId)
{
    const Room* room = viewContext->model()->roomPool()->roomByRoomId(roomId);
    // Without the room there is nothing to show. The window asks for its own deletion and returns
    // before the subscription below, so no model event reaches it.
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId);
        deleteLater();
        return;
    }
    connect(viewContext->model(), &Model::modelEvent, this, &NewCallNotification::onModelEvent);
    setWindowTitle(CornerNotificationsPhrases::incomingCall());
    // Set once and kept for the window's life, because the buttons made below belong to this form.
    // It has to be set before updateCallText(), which chooses the wording by it.
    m_isVisitorCall = room->status() == RoomStatus::VisitorCalling;
    const NotificationIcons& icons = NotificationIcons::instance();
    if (m_isVisitorCall) {
        setIcon(NotificationIcons::toImage(icons.visitor, this));
        auto* accept = new MButton(CornerNotificationsPhrases::accept(), this);
        connect(accept, &MButton::clicked, this, &NewCallNotification::acceptCall);
        addButton(accept);
        auto* deny = new MButton(CornerNotificationsPhrases::deny(), this);
        connect(deny, &MButton::clicked, this, &NewCallNotification::denyCall);
        addButton(deny);
    } else {
        setIcon(NotificationIcons::toImage(icons.operatorIcon, this));
        auto* showRoom = new MButton(CornerNotificationsPhrases::room(), this);
        connect(showRoom, &MButton::clicked, this, &NewCallNotification::showCallRoom);
        addButton(showRoom);
    }
    updateCallText(*room);
}

void NewCallNotification::updateCallText(const Room& room)
{
    // Cut first, escape second: the other way round the cut could fall inside an entity such as
    // "&lt;" and leave half of it in the body.
    const QString name = shownText(room.displayName()).toHtmlEscaped();
    if (!m_isVisitorCall) {
        setText(CornerNotificationsPhrases::operatorCallFromRoom().arg(QStringLiteral("<b>") + name
                                                                       + QStringLiteral("</b>")));
        return;
    }
    QString body = CornerNotificationsPhrases::visitorIsCalling().arg(QStringLiteral(" <b>") + name
                                                                      + QStringLiteral("</b> "));
    // Empty when the constructor calls this, since no message id is held yet; the body is then the
    // name line alone, and the paragraph comes with a later call.
    const QString firstMessage = firstVisitorMessageText(room);
    if (!firstMessage.isEmpty())
        body += QStringLiteral("<p>") + firstMessage + QStringLiteral("</p>");
    setText(body);
}

QString NewCallNotification::firstVisitorMessageText(const Room& room) const
{
    // An id of -1 means that no message from the visitor has arrived since the window was made.
    if (m_firstVisitorTextMessageId == -1)
        return QString();
    return textToHtmlWithLinks(
        shownText(room.textMessagePool()->textMessageByTextMessageId(m_firstVisitorTextMessageId).text()));
}

void NewCallNotification::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDeletedModelEvent:
        if (static_cast<const RoomDeletedModelEvent&>(event).roomId() == m_roomId)
            closeNotification();
        break;
    case ModelEventType::RoomStatusChangedModelEvent: {
        const auto& changed = static_cast<const RoomStatusChangedModelEvent&>(event);
        // Only the change to Regular counts as an answer here. A change to another status, or in
        // another room, leaves the window open.
        if (changed.roomId() == m_roomId && changed.newStatus() == RoomStatus::Regular)
            closeNotification();
        break;
    }
    case ModelEventType::TextMessageCreatedModelEvent:
        onTextMessageCreatedModelEvent(static_cast<const TextMessageCreatedModelEvent&>(event));
        break;
    default:
        break;
    }
}

void NewCallNotification::onTextMessageCreatedModelEvent(const TextMessageCreatedModelEvent& event)
{
    // Once an id is held, later messages are ignored, so the body keeps the first one and is not
    // rebuilt while the visitor goes on typing.
    if (event.roomId() != m_roomId || !m_isVisitorCall || m_firstVisitorTextMessageId != -1)
        return;
    const Room* room = viewContext()->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return;
    }
    const TextMessage message = room->textMessagePool()->textMessageByTextMessageId(event.textMessageId());
    // The event gives only ids, so the type comes from the pool. A message of another type leaves
    // the id at -1, and the next one is tried.
    if (message.messageType() == TextMessageType::Visitor) {
        // Stored before the rebuild, because firstVisitorMessageText() reads the text through this
        // id.
        m_firstVisitorTextMessageId = event.textMessageId();
        updateCallText(*room);
    }
}

void NewCallNotification::acceptCall()
{
    viewContext()->controller()->acceptVisitorCall(m_roomId);
    viewContext()->setCurrentRoomId(m_roomId);
    bringUpMainWindow();
    closeNotification();
}

void NewCallNotification::denyCall()
{
    viewContext()->controller()->leaveRoom(m_roomId);
    closeNotification();
}

void NewCallNotification::showCallRoom()
{
    viewContext()->setCurrentRoomId(m_roomId);
    bringUpMainWindow();
    closeNotification();
}

const EventConfig& NewCallNotification::eventConfig() const
{
    // Reads the room's status as it is now, not m_isVisitorCall, so the answer can change once the
    // call is accepted. The base class asks when it places the window and when the main window
    // comes to the front.
    const Room* room = viewContext()->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return defaultEventConfig();
    }
    const EventsConfig& events = EventsConfig::getFrom(viewContext()->profile());
    return room->status() == RoomStatus::VisitorCalling ? events.visitorCall() : events.opToOpCall();
}

} // namespace corner_notifications_impl
