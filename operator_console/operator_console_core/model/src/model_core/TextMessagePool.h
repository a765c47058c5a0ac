#pragma once

#include "model_core/model_entities/TextMessageList.h"

#include <QObject>

class Model;
class ModelEvent;

// The text messages of one room, unique by id and kept in ascending id
// order, so a message is found by binary search. Every change is announced
// on modelEvent.
class TextMessagePool : public QObject
{
    Q_OBJECT

public:
    explicit TextMessagePool(Model* model, QObject* parent = nullptr);

    // Adds a message whose id is new; a known id is ignored.
    void addTextMessage(const TextMessage& textMessage);
    // Replaces the stored message with the same id in place.
    void updateTextMessage(const TextMessage& textMessage);
    void removeTextMessageByTextMessageId(qint64 textMessageId);

    TextMessage textMessageByTextMessageId(qint64 textMessageId) const;
    const TextMessageList& textMessages() const { return m_textMessages; }
    QList<qint64> textMessageIds() const { return m_textMessages.textMessageIds(); }
    // The last visitor or operator message, or the null message.
    TextMessage lastNonSystemTextMessage() const;

    // Counts a new incoming message of a loaded room.
    void incrementRoomNewIncomingMessagesCount(qint64 roomId);

signals:
    void modelEvent(const ModelEvent& event);

private:
    // The index of the first message whose id is not below the given one.
    qsizetype lowerBound(qint64 textMessageId) const;
    // The index of the message with that id, or -1.
    int indexOf(qint64 textMessageId) const;

    Model* m_model;
    TextMessageList m_textMessages;
};
