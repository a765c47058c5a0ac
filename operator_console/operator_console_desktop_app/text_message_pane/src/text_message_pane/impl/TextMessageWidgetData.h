#pragma once

#include <QString>

class Model;
class TextMessage;
class ViewContext;

namespace text_message_pane_impl {

// The display record of one text message: who wrote it, the content to
// show (plain text, or HTML for a reduced system message), the translation,
// the ids and the times. A value; every widget of the message shows it.
class TextMessageWidgetData
{
public:
    enum AuthorType
    {
        SystemAuthor = 0,
        OperatorAuthor = 1,
        VisitorAuthor = 2
    };
    enum ContentFormat
    {
        PlainTextContent = 1,
        HtmlContent = 2
    };

    // The null record when the room or the message is unknown.
    static TextMessageWidgetData create(ViewContext* viewContext, qint64 roomId, qint64 textMessageId);
    static TextMessageWidgetData fromTextMessage(ViewContext* viewContext, const TextMessage& textMessage);
    // The same, with the model that knows the logged-in operator and the operator pool.
    static TextMessageWidgetData fromTextMessage(const Model* model, const TextMessage& textMessage);

    // Nickname, a space, a left-to-right isolate and the local short
    // creation time; null for the null record.
    QString nickNameAndTimeText() const;

    bool operator==(const TextMessageWidgetData& other) const = default;

    QString toString() const;

    bool m_isNull = true;
    qint64 m_textMessageId = 0;
    qint64 m_originatorSessionId = 0;
    qint64 m_messageAuthorId = 0;
    qint32 m_authorType = 0;
    QString m_originatorNickName;
    qint32 m_contentFormat = 0;
    QString m_content;
    QString m_translatedText;
    bool m_hasFileTransferLinks = false;
    qint64 m_createdUtcMillis = 0;
    qint64 m_editedUtcMillis = 0;
};

} // namespace text_message_pane_impl
