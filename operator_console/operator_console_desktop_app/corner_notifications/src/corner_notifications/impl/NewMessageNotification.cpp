/*
 * Shows one text message of a room and leads the operator to that room. The constructor looks the
 * message up, and its type decides the icon, the title and how its text becomes HTML: a system
 * message keeps its allowed anchors, another message is treated as plain text. Only the two ids
 * are stored, so eventConfig() repeats the lookup and copes with a message that has gone since.
 */
#include "corner_notifications/impl/NewMessageNotification.h"

#include "corner_notifications/impl/CornerNotificationsPhrases.h"
#include "corner_notifications/impl/NotificationIcons.h"
#include "corner_notifications/impl/NotificationText.h"

#include "config/EventsConfig.h"
#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "view_context/ViewContext.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

#include <QMouseEvent>

namespace corner_notifications_impl {

NewMessageNotification::NewMessageNotification(ViewContext* viewContext, qint64 roomId, qint64 textMessageId)
    : NotificationWidget(viewContext)
    , m_roomId(roomId)
    , m_textMessageId(textMessageId)
{
    const TextMessage message = findTextMessageByRoomIdAndTextMessageId(roomId, textMessageId);
    if (message.isNull()) {
        deleteLater();
        return;
    }
    if (message.messageType() == TextMessageType::System) {
        // The icon is chosen from the whole text, since the image path it looks for could lie
        // beyond the cut that the body gets.
        setIcon(systemMessageIcon(message.text(), this));
        setWindowTitle(CornerNotificationsPhrases::systemMessage());
        // The cut comes before the tags are filtered, so a tag or an anchor broken by it is still
        // escaped or closed.
        setText(systemMessageHtml(shownText(message.text())));
    } else {
        // Not checked for null: the lookup above returns a null message when the room is missing,
        // and the constructor has then already returned.
        const Room* room = viewContext->model()->roomPool()->roomByRoomId(roomId);
        setIcon(NotificationIcons::toImage(NotificationIcons::instance().message, this));
        setWindowTitle(CornerNotificationsPhrases::messageFrom().arg(shownText(room->displayName())));
        setText(textToHtmlWithLinks(shownText(message.text())));
    }
    auto* room = new MButton(CornerNotificationsPhrases::room(), this);
    connect(room, &MButton::clicked, this, &NewMessageNotification::showRoom);
    addButton(room);
}

TextMessage NewMessageNotification::findTextMessageByRoomIdAndTextMessageId(qint64 roomId, qint64 textMessageId) const
{
    const Room* room = viewContext()->model()->roomPool()->roomByRoomId(roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId);
        return TextMessage();
    }
    TextMessage message = room->textMessagePool()->textMessageByTextMessageId(textMessageId);
    if (message.isNull())
        qCritical().noquote() << ModelUtil::textMessageNotFoundText(textMessageId);
    return message;
}

const EventConfig& NewMessageNotification::eventConfig() const
{
    const TextMessage message = findTextMessageByRoomIdAndTextMessageId(m_roomId, m_textMessageId);
    // Room or message can be gone by the time the settings are asked for; the shared default
    // record stands in, so the returned reference is still valid.
    if (message.isNull())
        return defaultEventConfig();
    const EventsConfig& events = EventsConfig::getFrom(viewContext()->profile());
    return message.messageType() == TextMessageType::System ? events.systemMessage() : events.userMessage();
}

void NewMessageNotification::showRoom()
{
    bringUpMainWindow();
    viewContext()->setCurrentRoomId(m_roomId);
    closeNotification();
}

void NewMessageNotification::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class handles the release first, because showRoom() ends by closing this window.
    NotificationWidget::mouseReleaseEvent(event);
    showRoom();
}

} // namespace corner_notifications_impl
