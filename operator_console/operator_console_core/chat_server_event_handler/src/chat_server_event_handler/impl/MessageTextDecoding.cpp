#include "chat_server_event_handler/impl/MessageTextDecoding.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "qtaux_core/prime/HtmlUtil.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>

namespace chat_server_event_handler_impl {

namespace message_text_decoding_cpp {

    // Converting a reference builds a whole text document; texts repeat the same
    // few references, so their conversions are remembered (bounded).
    QString referenceToPlainText(const QString& reference)
    {
        static QHash<QString, QString> plainTextByReference;
        const auto found = plainTextByReference.constFind(reference);
        if (found != plainTextByReference.constEnd()) {
            return found.value();
        }
        if (plainTextByReference.size() >= 4096) {
            plainTextByReference.clear();
        }
        const QString plainText = htmlToPlainText(reference);
        plainTextByReference.insert(reference, plainText);
        return plainText;
    }

    QString replaceEmoticonTags(const QString& text)
    {
        // The pattern is that of an img tag: a text without "<" holds none, as
        // most texts do.
        if (!text.contains(QLatin1Char('<'))) {
            return text;
        }
        const EmoticonList* emoticons = EmoticonList::instance();
        static const QRegularExpression expression(emoticons->smileImgTagPattern());
        QString result;
        result.reserve(text.size());
        qsizetype copiedUpTo = 0;
        qsizetype offset = 0;
        while (offset < text.size()) {
            const QRegularExpressionMatch match = expression.match(text, offset);
            if (!match.hasMatch()) {
                break;
            }
            const qsizetype start = match.capturedStart();
            const qsizetype end = match.capturedEnd();
            const Emoticon* emoticon = emoticons->emoticonBySmileImgSrc(match.captured());
            if (emoticon) {
                result += QStringView(text).mid(copiedUpTo, start - copiedUpTo);
                result += emoticon->codePoints();
                copiedUpTo = end;
            }
            offset = end > start ? end : start + 1;
        }
        result += QStringView(text).mid(copiedUpTo);
        return result;
    }

} // namespace message_text_decoding_cpp

QString decodeServerMessageText(const QString& text)
{
    return decodeMessageText(HtmlUtil::decodeNumericCharacterReferences(text.trimmed()));
}

QString decodeMessageText(const QString& text)
{
    using namespace message_text_decoding_cpp;
    return decodeCharacterReferences(replaceEmoticonTags(text));
}

QString decodeCharacterReferences(const QString& text)
{
    using namespace message_text_decoding_cpp;
    // Most texts hold no reference at all.
    if (!text.contains(QLatin1Char('&'))) {
        return text;
    }
    static const QRegularExpression expression(QStringLiteral("&([a-zA-Z]*|#\\d*);"));
    QString result;
    result.reserve(text.size());
    qsizetype copiedUpTo = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += QStringView(text).mid(copiedUpTo, match.capturedStart() - copiedUpTo);
        result += referenceToPlainText(match.captured());
        copiedUpTo = match.capturedEnd();
    }
    result += QStringView(text).mid(copiedUpTo);
    return result;
}

QString htmlToPlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace chat_server_event_handler_impl
