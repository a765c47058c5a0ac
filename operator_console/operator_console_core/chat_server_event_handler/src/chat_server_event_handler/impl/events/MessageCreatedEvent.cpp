/*
 * Turns the arguments of a new message into a TextMessage and adds it to the message pool of its
 * room. All arguments are read and checked first, then the texts are cleaned up and decoded, and
 * only then is the room looked up. Bad arguments or an unknown room end the event with a log line
 * and no change to the model.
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

void MessageCreatedEvent::execute()
{
    qint64 textMessageId = 0;
    qint64 roomId = 0;
    qint64 createdUtcMillis = 0;
    qint64 originatorSessionId = 0;
    QString originatorNickName;
    qint64 clientTimestamp = 0;
    QString text;
    QString messageTypeName;
    // Arguments 8 and 9 are not read; they only have to be present.
    qint64 messageAuthorId = 0;
    qint64 editedUtcMillis = 0;
    QString translatedText;
    qint64 modCount = 0;
    // The chain stops at the first argument that cannot be read, so a message is never built from
    // a partly read list.
    if (!m_args.getInt64(0, &textMessageId) || !m_args.getInt64(1, &roomId)
        || !m_args.getInt64(2, &createdUtcMillis) || !m_args.getInt64(3, &originatorSessionId)
        || !m_args.get(4, &originatorNickName) || !m_args.getInt64(5, &clientTimestamp) || !m_args.get(6, &text)
        || !m_args.get(7, &messageTypeName) || !m_args.getInt64(10, &messageAuthorId)
        || !m_args.getInt64(11, &editedUtcMillis) || !m_args.get(12, &translatedText)
        || !m_args.getInt64(13, &modCount)) {
        logInvalidArgs(m_args);
        return;
    }
    // The nick name and type name lose surrounding white space, so fromName below gets the bare
    // type name; the message texts are not trimmed.
    originatorNickName = originatorNickName.trimmed();
    messageTypeName = messageTypeName.trimmed();
    text = decodeServerMessageText(text);
    translatedText = decodeServerMessageText(translatedText);

    Room* pRoom = m_pModel->roomPool()->roomByRoomId(roomId);
    if (!pRoom) {
        qWarning() << "Room not found by roomId=" << roomId << ". Probably room has been deleted.";
        return;
    }
    // The constructor order differs from the argument order: the author id, argument 10, goes
    // third, and the edit time, argument 11, goes before the originator's session id.
    pRoom->textMessagePool()->addTextMessage(TextMessage(textMessageId, roomId, messageAuthorId, createdUtcMillis,
                                                         editedUtcMillis, originatorSessionId, originatorNickName,
                                                         clientTimestamp, text, translatedText,
                                                         TextMessageType::fromName(messageTypeName), modCount));
}

} // namespace chat_server_event_handler_impl
