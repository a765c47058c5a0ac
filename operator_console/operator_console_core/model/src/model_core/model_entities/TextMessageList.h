#pragma once

#include "model_core/model_entities/TextMessage.h"

#include <QList>

// A list of text messages in list order, with lookups by id, type and
// author; the container of a room's message pool.
class TextMessageList : public QList<TextMessage>
{
public:
    // A copy of the first message with that id, or the null message.
    TextMessage textMessageById(qint64 textMessageId) const;
    // The index of the first message with that id, or -1.
    int indexOfTextMessageId(qint64 textMessageId) const;
    QList<qint64> textMessageIds() const;
    void sortByTextMessageId();
    TextMessageList textMessagesByType(TextMessageType messageType) const;
    TextMessageList textMessagesByAuthorId(qint64 messageAuthorId) const;
};
