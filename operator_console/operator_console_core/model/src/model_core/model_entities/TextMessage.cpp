/*
 * Fills a chat message in one step and dumps it as text. The class has no setters, so a changed
 * message is a newly built value that replaces the old one.
 */
#include "model_core/model_entities/TextMessage.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/prime/ToStringHelper.h"

// The first six parameters are all qint64, so the compiler accepts them in any order; check each
// call against this list. A message built here is non-null even if its ids are 0, so isNull()
// tells whether a message was filled in, not whether its ids are valid.
TextMessage::TextMessage(qint64 textMessageId, qint64 roomId, qint64 messageAuthorId, qint64 createdUtcMillis,
                         qint64 editedUtcMillis, qint64 originatorSessionId, const QString& originatorNickName,
                         qint64 clientTimestamp, const QString& text, const QString& translatedText,
                         TextMessageType messageType, qint64 modCount)
    : m_isNull(false)
    , m_textMessageId(textMessageId)
    , m_roomId(roomId)
    , m_messageAuthorId(messageAuthorId)
    , m_createdUtcMillis(createdUtcMillis)
    , m_editedUtcMillis(editedUtcMillis)
    , m_originatorSessionId(originatorSessionId)
    , m_originatorNickName(originatorNickName)
    , m_clientTimestamp(clientTimestamp)
    , m_text(text)
    , m_translatedText(translatedText)
    , m_messageType(messageType)
    , m_modCount(modCount)
{
}

QString TextMessage::toString() const
{
    ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QStringLiteral("TextMessage::toString")));
    helper.add(QStringLiteral("m_isNull"), m_isNull);
    helper.add(QStringLiteral("m_textMessageId"), m_textMessageId);
    helper.add(QStringLiteral("m_roomId"), m_roomId);
    helper.add(QStringLiteral("m_messageAuthorId"), m_messageAuthorId);
    helper.add(QStringLiteral("m_createdUtcMillis"), m_createdUtcMillis);
    helper.add(QStringLiteral("m_editedUtcMillis"), m_editedUtcMillis);
    helper.add(QStringLiteral("m_originatorSessionId"), m_originatorSessionId);
    helper.add(QStringLiteral("m_originatorNickName"), m_originatorNickName);
    helper.add(QStringLiteral("m_clientTimestamp"), m_clientTimestamp);
    helper.add(QStringLiteral("m_text"), m_text);
    helper.add(QStringLiteral("m_translatedText"), m_translatedText);
    // The type is written by name, so a type value outside the name table is also logged while the
    // dump is made.
    helper.add(QStringLiteral("m_messageType.name()"), m_messageType.name());
    helper.add(QStringLiteral("m_modCount"), m_modCount);
    // The dump holds the full text and translation, so its length grows with the message.
    return helper.toString();
}
