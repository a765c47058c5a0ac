#include "chat_server_event_handler/impl/MessageTextDecoding.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"
#include "qtaux_core/prime/HtmlUtil.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace chat_server_event_handler_impl {

namespace message_text_decoding_cpp {

    // Windows-1252's characters for the code points 0x80 to 0x9F, as the
    // rich-text reader maps those decimal references; 0 where the code page
    // has none (the code point itself stays).
    constexpr char16_t windows1252[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

    // What a reference ("&name;" or "&#digits;") stands for, from tables:
    // the names the rich-text reader knows, a no-break space as a blank (as
    // its plain text gives it), a decimal of a Unicode scalar value as that
    // character. Anything else (an unknown name, zero, a surrogate, a value
    // past U+10FFFF, no digits) stays as written.
    QString referenceToPlainText(QStringView reference)
    {
        const QStringView body = reference.mid(1, reference.size() - 2);
        if (!body.startsWith(QLatin1Char('#'))) {
            const QChar character = HtmlUtil::namedCharacterReference(body);
            if (character.isNull())
                return reference.toString();
            return character == QChar::Nbsp ? QStringLiteral(" ") : QString(character);
        }
        const QStringView digits = body.mid(1);
        char32_t value = 0;
        for (const QChar digit : digits) {
            value = value * 10 + (digit.unicode() - '0');
            if (value > 0x10FFFF)
                return reference.toString();
        }
        if (digits.isEmpty() || value == 0 || (value >= 0xD800 && value <= 0xDFFF))
            return reference.toString();
        if (value >= 0x80 && value <= 0x9F && windows1252[value - 0x80])
            value = windows1252[value - 0x80];
        return value == QChar::Nbsp ? QStringLiteral(" ") : QString::fromUcs4(&value, 1);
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
        result += referenceToPlainText(match.capturedView());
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
