/*
 * Applies an edit to a message that its room already holds. The event carries only the ids, the
 * modification count, the edit time and the two texts, so the rest is copied from the stored
 * message into a replacement. Bad arguments, an unknown room or an unknown message end the event
 * with a log line and no update.
 */
#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "chat_server_event_handler/impl/MessageTextDecoding.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"

#include <QDebug>

namespace chat_server_event_handler_impl {

void MessageUpdatedEvent::execute()
{
    qint64 roomId = 0;
    qint64 textMessageId = 0;
    qint64 modCount = 0;
    qint64 editedUtcMillis = 0;
    QString text;
    QString translatedText;
    if (!m_args.getInt64(0, &roomId) || !m_args.getInt64(1, &textMessageId) || !m_args.getInt64(2, &modCount)
        || !m_args.getInt64(3, &editedUtcMillis) || !m_args.get(4, &text) || !m_args.get(5, &translatedText)) {
        logInvalidArgs(m_args);
        return;
    }
    // Decoded with the same function as in MessageCreatedEvent, so edited and new texts reach the
    // pool in the same form.
    text = decodeServerMessageText(text);
    translatedText = decodeServerMessageText(translatedText);

    Room* pRoom = m_pModel->roomPool()->roomByRoomId(roomId);
    if (!pRoom) {
        qWarning() << "Room not found by roomId=" << roomId;
        return;
    }
    TextMessagePool* pTextMessagePool = pRoom->textMessagePool();
    const TextMessage stored = pTextMessagePool->textMessageByTextMessageId(textMessageId);
    // Without a stored message the author, creation time and type would be missing, so an edit
    // never creates a message.
    if (stored.isNull()) {
        qWarning() << "TextMessage not found by textMessageId=" << textMessageId;
        return;
    }
    // Only the edit time, both texts and the modification count come from the event.
    pTextMessagePool->updateTextMessage(TextMessage(stored.textMessageId(), stored.roomId(), stored.messageAuthorId(),
                                                    stored.createdUtcMillis(), editedUtcMillis,
                                                    stored.originatorSessionId(), stored.originatorNickName(),
                                                    stored.clientTimestamp(), text, translatedText,
                                                    stored.messageType(), modCount));
}

} // namespace chat_server_event_handler_impl
