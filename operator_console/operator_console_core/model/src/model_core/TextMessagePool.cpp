#include "model_core/TextMessagePool.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/TextMessageModelEvents.h"

#include <QDebug>

#include <algorithm>

TextMessagePool::TextMessagePool(Model* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

// The server numbers messages in order, mostly without large gaps: the
// search starts where the id would be if the ids were spread evenly, widens
// from there until the id is enclosed, and ends with a binary search. In a
// long list that looks at a few messages instead of a whole path of a binary
// search (each look a cache miss in a large list).
qsizetype TextMessagePool::lowerBound(qint64 textMessageId) const
{
    const qsizetype size = m_textMessages.size();
    const auto idAt = [this](qsizetype index) { return m_textMessages.at(index).textMessageId(); };
    if (size == 0 || textMessageId <= idAt(0)) {
        return 0;
    }
    if (textMessageId > idAt(size - 1)) {
        return size;
    }
    // Here idAt(0) < textMessageId <= idAt(size - 1).
    const long double share = (static_cast<long double>(textMessageId) - idAt(0))
        / (static_cast<long double>(idAt(size - 1)) - idAt(0));
    const qsizetype guess = qBound<qsizetype>(1, static_cast<qsizetype>(share * (size - 1)), size - 1);
    // The answer lies in (low, high]: idAt(low) < id <= idAt(high).
    qsizetype low = 0;
    qsizetype high = size - 1;
    qsizetype step = 1;
    if (idAt(guess) < textMessageId) {
        low = guess;
        while (low + step < high && idAt(low + step) < textMessageId) {
            low += step;
            step *= 2;
        }
        high = qMin(high, low + step);
    } else {
        high = guess;
        while (high - step > low && idAt(high - step) >= textMessageId) {
            high -= step;
            step *= 2;
        }
        low = qMax(low, high - step);
    }
    const auto position = std::lower_bound(m_textMessages.cbegin() + low + 1, m_textMessages.cbegin() + high,
                                           textMessageId, [](const TextMessage& stored, qint64 id) {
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
