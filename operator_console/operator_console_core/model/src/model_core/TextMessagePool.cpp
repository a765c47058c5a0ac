#include "model_core/TextMessagePool.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_events/TextMessageModelEvents.h"

#include <QDebug>

#include <algorithm>

TextMessagePool::TextMessagePool(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

qsizetype TextMessagePool::lowerBound(qint64 textMessageId) const
{
    const auto position = std::lower_bound(m_textMessages.cbegin(), m_textMessages.cend(), textMessageId,
                                           [](const TextMessage& stored, qint64 id) {
                                               return stored.textMessageId() < id;
                                           });
    return position - m_textMessages.cbegin();
}

int TextMessagePool::indexOf(qint64 textMessageId) const
{
    const qsizetype index = lowerBound(textMessageId);
    if (index == m_textMessages.size() || m_textMessages.at(index).textMessageId() != textMessageId) {
        return -1;
    }
    return static_cast<int>(index);
}

void TextMessagePool::addTextMessage(const TextMessage& textMessage)
{
    // The list stays in ascending id order, so the new message goes in at
    // its place instead of the whole list being sorted again.
    const qsizetype index = lowerBound(textMessage.textMessageId());
    if (index < m_textMessages.size() && m_textMessages.at(index).textMessageId() == textMessage.textMessageId()) {
        return;
    }
    m_textMessages.insert(index, textMessage);
    if (textMessage.originatorSessionId() != m_model->myOperatorSessionId()) {
        incrementRoomNewIncomingMessagesCount(textMessage.roomId());
    }
    emit modelEvent(TextMessageCreatedModelEvent(textMessage.textMessageId(), textMessage.roomId()));
}

void TextMessagePool::updateTextMessage(const TextMessage& textMessage)
{
    const int index = indexOf(textMessage.textMessageId());
    if (index < 0) {
        qDebug().noquote() << "TextMessage not found by textMessageId: " + QString::number(textMessage.textMessageId());
        return;
    }
    m_textMessages.replace(index, textMessage);
    emit modelEvent(TextMessageUpdatedModelEvent(textMessage.textMessageId(), textMessage.roomId()));
}

void TextMessagePool::removeTextMessageByTextMessageId(qint64 textMessageId)
{
    const int index = indexOf(textMessageId);
    if (index < 0) {
        qDebug().noquote() << "TextMessage not found by textMessageId: " + QString::number(textMessageId);
        return;
    }
    const qint64 roomId = m_textMessages.at(index).roomId();
    m_textMessages.removeAt(index);
    emit modelEvent(TextMessageDeletedModelEvent(textMessageId, roomId));
}

TextMessage TextMessagePool::textMessageByTextMessageId(qint64 textMessageId) const
{
    const int index = indexOf(textMessageId);
    return index < 0 ? TextMessage() : m_textMessages.at(index);
}

TextMessage TextMessagePool::lastNonSystemTextMessage() const
{
    for (auto it = m_textMessages.crbegin(); it != m_textMessages.crend(); ++it) {
        if (it->messageType() != TextMessageType::System) {
            return *it;
        }
    }
    return TextMessage();
}

void TextMessagePool::incrementRoomNewIncomingMessagesCount(qint64 roomId)
{
    Room* room = m_model->roomPool()->roomByRoomId(roomId);
    if (!room) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId);
        return;
    }
    if (!room->isRoomStateLoaded()) {
        return;
    }
    room->setNewIncomingMessagesCount(room->newIncomingMessagesCount() + 1);
}
