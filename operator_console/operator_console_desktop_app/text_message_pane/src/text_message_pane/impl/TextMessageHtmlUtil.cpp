#include "text_message_pane/impl/TextMessageHtmlUtil.h"

#include <QHash>
#include <QSet>
#include <QTextDocument>

namespace text_message_pane_impl {

namespace text_message_html_util_cpp {

    struct AnchorSpan
    {
        qsizetype m_start;
        qsizetype m_length;
    };

    // Each anchor markup in the order of the text. Every search goes on from
    // where the previous one ended, so the scan reads the text once.
    QList<AnchorSpan> anchorSpans(const QString& text)
    {
        QList<AnchorSpan> spans;
        qsizetype position = 0;
        while (position < text.size()) {
            const qsizetype start = text.indexOf(QLatin1String("<a"), position, Qt::CaseInsensitive);
            if (start < 0)
                break;
            const qsizetype end = text.indexOf(QLatin1String("</a>"), start + 2, Qt::CaseInsensitive);
            if (end < 0)
                break;
            spans.append({start, end + 4 - start});
            position = end + 4;
        }
        return spans;
    }

    constexpr qsizetype placeholderLength = 40;

    bool isLowerHexDigit(QChar c)
    {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    }

    // The longest reference worth reading: "&#x10FFFF;" and the names below fit.
    constexpr qsizetype maximumReferenceLength = 10;

    bool decodeReference(QStringView name, QString* out)
    {
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            const QStringView digits = name.mid(hex ? 2 : 1);
            if (digits.isEmpty())
                return false;
            for (QChar c : digits) {
                if (!(c.isDigit() || (hex && QStringLiteral("abcdefABCDEF").contains(c))))
                    return false;
            }
            const uint value = digits.toUInt(&ok, hex ? 16 : 10);
            if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
                return false;
            const char32_t codePoint = value;
            out->append(QString::fromUcs4(&codePoint, 1));
            return true;
        }
        static const QHash<QString, QChar> named = {
            {QStringLiteral("amp"), QLatin1Char('&')},
            {QStringLiteral("lt"), QLatin1Char('<')},
            {QStringLiteral("gt"), QLatin1Char('>')},
            {QStringLiteral("quot"), QLatin1Char('"')},
            {QStringLiteral("apos"), QLatin1Char('\'')},
            {QStringLiteral("nbsp"), QChar(0x00A0)},
        };
        const auto found = named.constFind(name.toString());
        if (found == named.constEnd())
            return false;
        out->append(found.value());
        return true;
    }

} // namespace text_message_html_util_cpp

QList<HtmlAnchor> TextMessageHtmlUtil::extractAnchors(const QString& text)
{
    using namespace text_message_html_util_cpp;
    QList<HtmlAnchor> anchors;
    QSet<QString> seen;
    for (const AnchorSpan& span : anchorSpans(text)) {
        const QString markup = text.mid(span.m_start, span.m_length);
        if (seen.contains(markup))
            continue;
        seen.insert(markup);
        anchors.append(HtmlAnchor::fromHtml(markup));
    }
    return anchors;
}

QList<HtmlAnchor> TextMessageHtmlUtil::fileTransferAnchors(const QList<HtmlAnchor>& anchors)
{
    QList<HtmlAnchor> result;
    for (const HtmlAnchor& anchor : anchors) {
        if (anchor.isFileTransferLink())
            result.append(anchor);
    }
    return result;
}

QString TextMessageHtmlUtil::replaceAnchorsWithPlaceholders(const QList<HtmlAnchor>& anchors, const QString& text)
{
    using namespace text_message_html_util_cpp;
    if (anchors.isEmpty())
        return text;
    QHash<QString, QString> placeholders;
    for (const HtmlAnchor& anchor : anchors)
        placeholders.insert(anchor.m_html, anchor.m_placeholder);
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (const AnchorSpan& span : anchorSpans(text)) {
        const auto found = placeholders.constFind(text.mid(span.m_start, span.m_length));
        if (found == placeholders.constEnd())
            continue;
        result.append(QStringView(text).mid(copied, span.m_start - copied));
        result.append(found.value());
        copied = span.m_start + span.m_length;
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

QString TextMessageHtmlUtil::replacePlaceholdersWithAnchors(const QList<HtmlAnchor>& anchors, const QString& text)
{
    QHash<QString, QString> markups;
    for (const HtmlAnchor& anchor : anchors)
        markups.insert(anchor.m_placeholder, anchor.m_html);
    return replacePlaceholders(markups, text);
}

QString TextMessageHtmlUtil::replacePlaceholdersWithTexts(const QList<HtmlAnchor>& anchors, const QString& text)
{
    QHash<QString, QString> texts;
    for (const HtmlAnchor& anchor : anchors)
        texts.insert(anchor.m_placeholder, anchor.m_plainText);
    return replacePlaceholders(texts, text);
}

QString TextMessageHtmlUtil::replacePlaceholders(const QHash<QString, QString>& replacements, const QString& text)
{
    using namespace text_message_html_util_cpp;
    if (replacements.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    const qsizetype length = text.size();
    qsizetype i = 0;
    qsizetype hexRunEnd = 0;
    while (i < length) {
        if (i >= hexRunEnd) {
            hexRunEnd = i;
            while (hexRunEnd < length && isLowerHexDigit(text.at(hexRunEnd)))
                ++hexRunEnd;
        }
        if (hexRunEnd - i >= placeholderLength) {
            const QString window = QString::fromRawData(text.constData() + i, placeholderLength);
            const auto found = replacements.constFind(window);
            if (found != replacements.constEnd()) {
                result.append(found.value());
                i += placeholderLength;
                continue;
            }
        }
        result.append(text.at(i));
        ++i;
        if (i > hexRunEnd)
            hexRunEnd = i;
    }
    return result;
}

QString TextMessageHtmlUtil::collapseWhiteSpace(const QString& text)
{
    QString result;
    result.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace)
            result.append(QLatin1Char(' '));
        pendingSpace = false;
        result.append(c);
    }
    return result;
}

QString TextMessageHtmlUtil::htmlToPlainText(const QString& html)
{
    // One scratch document per thread, kept to the end of the process (not
    // destroyed after the application object): making a document costs more
    // than reading a short anchor into it.
    thread_local QTextDocument* const document = new QTextDocument;
    document->setHtml(html);
    QString text = document->toPlainText().trimmed();
    document->clear();
    text.replace(QChar(0xFFFC), QLatin1Char(' '));
    return text.trimmed();
}

QString TextMessageHtmlUtil::extractHref(const QString& html)
{
    static const QString attribute = QStringLiteral("href=\"");
    const qsizetype start = html.indexOf(attribute);
    if (start < 0)
        return QString();
    const qsizetype valueStart = start + attribute.size();
    const qsizetype end = html.indexOf(QLatin1Char('"'), valueStart);
    if (end < 0)
        return QString();
    // An empty value is an empty href, not a missing one.
    QString value = decodeCharacterReferences(html.mid(valueStart, end - valueStart));
    if (value.isNull())
        value = QLatin1String("");
    return value;
}

QString TextMessageHtmlUtil::wrapImageHtml(const QString& html)
{
    static const QString block = QStringLiteral("<div style='margin: 4px 0 4px 0;'>%1</div>");
    return block.arg(html);
}

QString TextMessageHtmlUtil::translationBlockHtml(const QString& translatedText)
{
    // One block per line, so that copies give the line breaks back.
    QString escaped = translatedText.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QLatin1String("</div><div>"));
    return QStringLiteral("<hr/><div>") + escaped + QStringLiteral("</div>");
}

QString TextMessageHtmlUtil::decodeCharacterReferences(const QString& text)
{
    using namespace text_message_html_util_cpp;
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString result;
    result.reserve(text.size());
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            qsizetype semicolon = i + 1;
            while (semicolon < length && semicolon - i <= maximumReferenceLength
                   && text.at(semicolon) != QLatin1Char(';') && text.at(semicolon) != QLatin1Char('&'))
                ++semicolon;
            if (semicolon < length && text.at(semicolon) == QLatin1Char(';')
                && decodeReference(QStringView(text).mid(i + 1, semicolon - i - 1), &result)) {
                i = semicolon + 1;
                continue;
            }
        }
        result.append(c);
        ++i;
    }
    return result;
}

QString TextMessageHtmlUtil::normalizeLineBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return result;
}

} // namespace text_message_pane_impl
