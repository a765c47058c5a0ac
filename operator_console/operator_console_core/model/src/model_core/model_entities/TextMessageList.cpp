/*
 * Searches, filters and sorts a list of messages by scanning it from front to back. No lookup
 * assumes that the list is sorted, so they work before and after sortByTextMessageId, but each
 * costs time in proportion to the list's length.
 */
#include "model_core/model_entities/TextMessageList.h"

#include <algorithm>

TextMessage TextMessageList::textMessageById(qint64 textMessageId) const
{
    const int index = indexOfTextMessageId(textMessageId);
    // The index must be tested before at(), which requires a valid position.
    return index < 0 ? TextMessage() : at(index);
}

int TextMessageList::indexOfTextMessageId(qint64 textMessageId) const
{
    for (int i = 0; i < size(); ++i) {
        if (at(i).textMessageId() == textMessageId) {
            return i;
        }
    }
    return -1;
}

QList<qint64> TextMessageList::textMessageIds() const
{
    QList<qint64> ids;
    ids.reserve(size());
    for (const TextMessage& message : *this) {
        ids.append(message.textMessageId());
    }
    return ids;
}

void TextMessageList::sortByTextMessageId()
{
    // Ascending by id. std::sort is not stable, so messages with equal ids may end up in either
    // order.
    std::sort(begin(), end(), [](const TextMessage& a, const TextMessage& b) {
        return a.textMessageId() < b.textMessageId();
    });
}

TextMessageList TextMessageList::textMessagesByType(TextMessageType messageType) const
{
    // The result holds copies in the order of this list; later changes to it leave this list as it
    // was.
    TextMessageList result;
    for (const TextMessage& message : *this) {
        if (message.messageType() == messageType) {
            result.append(message);
        }
    }
    return result;
}

TextMessageList TextMessageList::textMessagesByAuthorId(qint64 messageAuthorId) const
{
    TextMessageList result;
    for (const TextMessage& message : *this) {
        if (message.messageAuthorId() == messageAuthorId) {
            result.append(message);
        }
    }
    return result;
}
