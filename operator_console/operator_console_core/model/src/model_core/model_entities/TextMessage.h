#pragma once

#include "model_core/model_entities/TextMessageType.h"

#include <QString>

// One chat message. The text is HTML for system messages and plain text for
// visitor and operator messages. A default value is the null message.
class TextMessage
{
public:
    TextMessage() = default;
    TextMessage(qint64 textMessageId, qint64 roomId, qint64 messageAuthorId, qint64 createdUtcMillis,
                qint64 editedUtcMillis, qint64 originatorSessionId, const QString& originatorNickName,
                qint64 clientTimestamp, const QString& text, const QString& translatedText,
                TextMessageType messageType, qint64 modCount);

    bool isNull() const { return m_isNull; }
    qint64 textMessageId() const { return m_textMessageId; }
    qint64 roomId() const { return m_roomId; }
    qint64 messageAuthorId() const { return m_messageAuthorId; }
    qint64 createdUtcMillis() const { return m_createdUtcMillis; }
    qint64 editedUtcMillis() const { return m_editedUtcMillis; }
    qint64 originatorSessionId() const { return m_originatorSessionId; }
    const QString& originatorNickName() const { return m_originatorNickName; }
    qint64 clientTimestamp() const { return m_clientTimestamp; }
    const QString& text() const { return m_text; }
    const QString& translatedText() const { return m_translatedText; }
    TextMessageType messageType() const { return m_messageType; }
    qint64 modCount() const { return m_modCount; }

    QString toString() const;

private:
    bool m_isNull = true;
    qint64 m_textMessageId = 0;
    qint64 m_roomId = 0;
    qint64 m_messageAuthorId = 0;
    qint64 m_createdUtcMillis = 0;
    qint64 m_editedUtcMillis = 0;
    qint64 m_originatorSessionId = 0;
    QString m_originatorNickName;
    qint64 m_clientTimestamp = 0;
    QString m_text;
    QString m_translatedText;
    TextMessageType m_messageType = TextMessageType::System;
    qint64 m_modCount = 0;
};

// Moved in memory as a whole when a message list makes room or closes a gap.
Q_DECLARE_TYPEINFO(TextMessage, Q_RELOCATABLE_TYPE);
