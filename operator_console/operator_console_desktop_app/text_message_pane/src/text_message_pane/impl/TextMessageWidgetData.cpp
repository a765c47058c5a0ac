/*
 * Turns a message of the model into the flat record that the message widgets show. A lookup by ids
 * ends in the overload that takes the model, which copies the ids and times and then shapes the
 * content: a system message becomes HTML, either file links with pictures or one information line,
 * and other text stays plain. Nothing is kept between calls, so a changed message needs a new
 * record.
 */
#include "text_message_pane/impl/TextMessageWidgetData.h"

#include "text_message_pane/impl/TextMessageHtmlUtil.h"

#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"
#include "qtaux_core/time/TimeUtil.h"
#include "view_context/ViewContext.h"

#include <QLocale>

namespace text_message_pane_impl {

namespace text_message_widget_data_cpp {

    const QString informationMark = QString(QChar(0x2139));
    const QString downloadMark = QString(QChar(0x2B07));
    const QString gap = QStringLiteral("&nbsp;&nbsp;");

    // Uses the default locale and the local time zone at the moment of the call. In an
    // informational message the result becomes part of the stored content, while
    // nickNameAndTimeText formats the time anew on each call.
    QString shortLocalTime(qint64 utcMillis)
    {
        return QLocale().toString(TimeUtil::millisToLocalTimeOfDay(utcMillis), QLocale::ShortFormat);
    }

    // Types other than operator and visitor fall to the system author. For a system message with
    // file links this is only a first answer, which fromTextMessage replaces.
    qint32 authorTypeOf(TextMessageType type)
    {
        switch (type.value()) {
        case TextMessageType::Operator:
            return TextMessageWidgetData::OperatorAuthor;
        case TextMessageType::Visitor:
            return TextMessageWidgetData::VisitorAuthor;
        default:
            return TextMessageWidgetData::SystemAuthor;
        }
    }

    // The file links, then a picture block for every image link.
    QString fileTransferContent(const QList<HtmlAnchor>& anchors)
    {
        // Two passes keep the links together ahead of the pictures. With a document A and a
        // picture B that passes both tests, the result is the mark, link A, link B, then the
        // picture of B.
        QString content = downloadMark + gap;
        for (const HtmlAnchor& anchor : anchors) {
            if (anchor.isFileTransferLink())
                content += anchor.toFileLinkHtml();
        }
        for (const HtmlAnchor& anchor : anchors) {
            if (anchor.isImageLink())
                content += TextMessageHtmlUtil::wrapImageHtml(anchor.toImageHtml());
        }
        return content;
    }

    // The information mark, the time and the message's text with each link
    // reduced to its text; the text is escaped, so nothing the server wrote is
    // read as markup. The text with the links put back would be read as HTML
    // once more only to turn the links into their texts and to fold white
    // space: both are done here directly.
    QString informationalContent(const QList<HtmlAnchor>& anchors, const QString& html, qint64 createdUtcMillis)
    {
        using Util = TextMessageHtmlUtil;
        // Placeholders hold the places of the links while the rest is converted, so the link texts
        // put back afterwards are not parsed as HTML.
        const QString plainText = Util::htmlToPlainText(Util::replaceAnchorsWithPlaceholders(anchors, html));
        // White space is folded after the link texts are back, so runs inside them or at their
        // edges shrink too.
        const QString text = Util::collapseWhiteSpace(Util::replacePlaceholdersWithTexts(anchors, plainText));
        // Only the text is escaped. The gap is markup itself and would show as literal characters
        // if it were escaped along with it.
        return informationMark + QLatin1Char(' ') + shortLocalTime(createdUtcMillis) + gap + text.toHtmlEscaped();
    }

} // namespace text_message_widget_data_cpp

TextMessageWidgetData TextMessageWidgetData::create(ViewContext* viewContext, qint64 roomId, qint64 textMessageId)
{
    const Room* room = viewContext->model()->roomPool()->roomByRoomId(roomId);
    if (!room)
        return TextMessageWidgetData();
    return fromTextMessage(viewContext, room->textMessagePool()->textMessageByTextMessageId(textMessageId));
}

TextMessageWidgetData TextMessageWidgetData::fromTextMessage(ViewContext* viewContext, const TextMessage& textMessage)
{
    return fromTextMessage(viewContext->model(), textMessage);
}

TextMessageWidgetData TextMessageWidgetData::fromTextMessage(const Model* model, const TextMessage& textMessage)
{
    using namespace text_message_widget_data_cpp;
    // Tested before any field is read, so an unknown message gives the null record.
    if (textMessage.isNull())
        return TextMessageWidgetData();

    TextMessageWidgetData data;
    // A new record starts as null. Without this line nickNameAndTimeText would return nothing for
    // a real message.
    data.m_isNull = false;
    data.m_textMessageId = textMessage.textMessageId();
    data.m_originatorSessionId = textMessage.originatorSessionId();
    data.m_messageAuthorId = textMessage.messageAuthorId();
    data.m_originatorNickName = textMessage.originatorNickName();
    data.m_createdUtcMillis = textMessage.createdUtcMillis();
    data.m_editedUtcMillis = textMessage.editedUtcMillis();
    data.m_authorType = authorTypeOf(textMessage.messageType());

    QString content = textMessage.text();
    if (textMessage.messageType() == TextMessageType::System) {
        data.m_contentFormat = HtmlContent;
        const QList<HtmlAnchor> anchors = TextMessageHtmlUtil::extractAnchors(content);
        // A single file transfer link is enough to treat the whole system message as a file
        // transfer.
        if (!TextMessageHtmlUtil::fileTransferAnchors(anchors).isEmpty()) {
            content = fileTransferContent(anchors);
            data.m_hasFileTransferLinks = true;
            // A file transfer is shown as sent by its author, not by the system. The logged-in
            // operator is compared by id first, then the pool is asked; an id that neither knows
            // counts as a visitor.
            const qint64 authorId = data.m_messageAuthorId;
            const bool byOperator =
                authorId == model->myMessageAuthorId() || model->operatorPool()->operatorByOperatorNumber(authorId);
            data.m_authorType = byOperator ? OperatorAuthor : VisitorAuthor;
        } else {
            content = informationalContent(anchors, content, data.m_createdUtcMillis);
        }
    } else {
        data.m_contentFormat = PlainTextContent;
    }
    // Done last, so that plain text and built HTML pass through the same step.
    data.m_content = TextMessageHtmlUtil::normalizeLineBreaks(content);
    data.m_translatedText = TextMessageHtmlUtil::normalizeLineBreaks(textMessage.translatedText());
    return data;
}

QString TextMessageWidgetData::nickNameAndTimeText() const
{
    using namespace text_message_widget_data_cpp;
    if (m_isNull)
        return QString();
    // The isolate keeps the time in left-to-right order after a right-to-left nickname. It is not
    // closed here, so text appended to the result would fall inside it.
    return m_originatorNickName + QLatin1Char(' ') + QChar(0x2066) + shortLocalTime(m_createdUtcMillis);
}

QString TextMessageWidgetData::toString() const
{
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The author type and content format are printed as their enum numbers, so a visitor's plain
    // text shows 2 and 1.
    return QStringLiteral("TextMessageWidgetData[m_isNull=") + flag(m_isNull)
        + QStringLiteral(", m_textMessageId=") + QString::number(m_textMessageId)
        + QStringLiteral(", m_originatorSessionId=") + QString::number(m_originatorSessionId)
        + QStringLiteral(", m_messageAuthorId=") + QString::number(m_messageAuthorId)
        + QStringLiteral(", m_authorType=") + QString::number(m_authorType)
        + QStringLiteral(", m_originatorNickName=") + m_originatorNickName
        + QStringLiteral(", m_contentFormat=") + QString::number(m_contentFormat)
        + QStringLiteral(", m_content=") + m_content + QStringLiteral(", m_translatedText=") + m_translatedText
        + QStringLiteral(", m_hasFileTransferLinks=") + flag(m_hasFileTransferLinks)
        + QStringLiteral(", m_createdUtcMillis=") + QString::number(m_createdUtcMillis)
        + QStringLiteral(", m_editedUtcMillis=") + QString::number(m_editedUtcMillis) + QStringLiteral("]");
}

} // namespace text_message_pane_impl
