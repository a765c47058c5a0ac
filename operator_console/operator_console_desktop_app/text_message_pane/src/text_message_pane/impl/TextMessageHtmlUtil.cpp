/*
 * Converts message HTML between the forms a display record needs. extractAnchors() lists the
 * anchors, replaceAnchorsWithPlaceholders() swaps them for fixed-length placeholders, and the
 * reverse functions put markup or plain text back; both directions depend on the same anchor list.
 * Plain text comes from PlainTextReader, which goes through the HTML once and holds back spaces
 * and line breaks until a character needs them. Text put in by a replacement is not searched
 * again, so one replacement cannot set off another.
 */
#include "text_message_pane/impl/TextMessageHtmlUtil.h"

#include "qtaux_core/prime/HtmlUtil.h"

#include <QHash>
#include <QSet>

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
            // With no closing tag left, no later anchor can be complete either, so the scan ends.
            if (end < 0)
                break;
            // The 4 is the length of the closing tag: an anchor at 1 whose closing tag starts at 5
            // has length 8, and the scan goes on at 9.
            spans.append({start, end + 4 - start});
            position = end + 4;
        }
        return spans;
    }

    // The only length replacePlaceholders() looks up; it has to equal the length of HtmlAnchor's
    // placeholders, or none would be found.
    constexpr qsizetype placeholderLength = 40;

    bool isLowerHexDigit(QChar c)
    {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    }

    // The longest reference worth reading: "&#x10FFFF;" and the names fit.
    constexpr qsizetype maximumReferenceLength = 10;

    // A numeric reference, or a name of the given table.
    bool decodeReference(QStringView name, QString* out, bool allNames)
    {
        // The name comes without "&" and ";". On failure nothing is appended to out, so callers
        // can keep the text as written.
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            const QStringView digits = name.mid(hex ? 2 : 1);
            if (digits.isEmpty())
                return false;
            // Checked by hand because toUInt() alone would also take a plus sign or surrounding
            // white space.
            for (QChar c : digits) {
                if (!(c.isDigit() || (hex && QStringLiteral("abcdefABCDEF").contains(c))))
                    return false;
            }
            const uint value = digits.toUInt(&ok, hex ? 16 : 10);
            // Refuses zero, surrogates and values past the last Unicode code point; ok is false
            // when the number overflows.
            if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
                return false;
            const char32_t codePoint = value;
            // Above 0xFFFF this appends two UTF-16 units: "#x1F600" becomes a surrogate pair.
            out->append(QString::fromUcs4(&codePoint, 1));
            return true;
        }
        // The plain text reader asks HtmlUtil for names; decodeCharacterReferences() passes false
        // and gets only the six below, in exactly this letter case.
        if (allNames) {
            const QChar character = HtmlUtil::namedCharacterReference(name);
            if (character.isNull())
                return false;
            out->append(character);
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

    bool decodeAnyReference(QStringView name, QString* out)
    {
        return decodeReference(name, out, true);
    }

    // Elements that begin and end a block of their own: a line break
    // before and after their text, never two in a row.
    bool isBlockElement(QStringView name)
    {
        // Lower case only; readTag() lower-cases the name before it asks. "br" and "img" are not
        // listed because they write a character at once.
        static const QSet<QString> names = {
            QStringLiteral("address"), QStringLiteral("blockquote"), QStringLiteral("body"), QStringLiteral("caption"),
            QStringLiteral("center"), QStringLiteral("dd"), QStringLiteral("div"), QStringLiteral("dl"),
            QStringLiteral("dt"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
            QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("hr"),
            QStringLiteral("html"), QStringLiteral("li"), QStringLiteral("ol"), QStringLiteral("p"),
            QStringLiteral("pre"), QStringLiteral("table"), QStringLiteral("tbody"), QStringLiteral("td"),
            QStringLiteral("tfoot"), QStringLiteral("th"), QStringLiteral("thead"), QStringLiteral("tr"),
            QStringLiteral("ul")};
        return names.contains(name.toString());
    }

    // Elements whose content is not text: skipped up to their closing tag.
    bool isSkippedElement(QStringView name)
    {
        return name == QLatin1String("style") || name == QLatin1String("script") || name == QLatin1String("title")
            || name == QLatin1String("head");
    }

    // Reads an HTML fragment into the text a rich-text document shows of
    // it, in one pass: tags dropped, blocks on lines of their own, white
    // space folded outside "pre", character references decoded, an image
    // as U+FFFC, a no-break space as a blank.
    class PlainTextReader
    {
    public:
        explicit PlainTextReader(const QString& html)
            : m_html(html)
        {
            m_text.reserve(html.size());
        }

        // Good for one call per object, since text and state are not reset. Each branch moves i
        // forward, so the loop ends; a space or break still pending then is dropped.
        QString read()
        {
            const qsizetype length = m_html.size();
            qsizetype i = 0;
            while (i < length) {
                const QChar c = m_html.at(i);
                if (c == QLatin1Char('<'))
                    i = readTag(i);
                else if (c == QLatin1Char('&'))
                    i = readReference(i);
                else {
                    appendCharacter(c, true);
                    ++i;
                }
            }
            return m_text;
        }

    private:
        // Foldable white space is only noted, and the next real character writes it as one blank:
        // "a", two spaces and "b" give "a b". At the start of a line it vanishes.
        void appendCharacter(QChar c, bool foldable)
        {
            if (foldable && m_preDepth == 0 && c.isSpace()) {
                m_pendingSpace = m_pendingSpace || !m_atLineStart;
                return;
            }
            if (m_pendingBreak)
                m_text.append(QLatin1Char('\n'));
            else if (m_pendingSpace)
                m_text.append(QLatin1Char(' '));
            m_pendingBreak = m_pendingSpace = false;
            if (c == QLatin1Char('\r') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                c = QLatin1Char('\n');
            // Outside "pre" only a no-break space written as a reference gets this far; a raw one
            // counts as white space and was folded above.
            m_text.append(c == QChar::Nbsp ? QChar(QLatin1Char(' ')) : c);
            m_atLineStart = c == QLatin1Char('\n');
        }

        // Asks for a break without writing it, so the end of one block and the start of the next
        // give a single line break: paragraphs "a" and "b" read as "a\nb". While the text is empty
        // nothing is asked for, which keeps breaks off its start.
        void breakLine()
        {
            m_pendingSpace = false;
            m_pendingBreak = !m_text.isEmpty();
            m_atLineStart = true;
        }

        qsizetype readReference(qsizetype i)
        {
            // Leaves room for a name of 10 characters and its ";". The search also stops at "&" or
            // "<", so a lone "&" cannot swallow a tag.
            const qsizetype last = qMin(m_html.size(), i + maximumReferenceLength + 1);
            qsizetype semicolon = i + 1;
            while (semicolon < last && m_html.at(semicolon) != QLatin1Char(';') && m_html.at(semicolon) != QLatin1Char('&')
                   && m_html.at(semicolon) != QLatin1Char('<'))
                ++semicolon;
            QString decoded;
            if (semicolon < m_html.size() && m_html.at(semicolon) == QLatin1Char(';')
                && decodeAnyReference(QStringView(m_html).mid(i + 1, semicolon - i - 1), &decoded)) {
                // Appended, not read again: a decoded "<" is text and starts no tag. No-break
                // spaces are kept from folding, so two in a row give two blanks.
                for (const QChar c : decoded)
                    appendCharacter(c, c != QChar::Nbsp);
                return semicolon + 1;
            }
            // Only the "&" is written as text; reading resumes right behind it, so an unknown
            // reference comes out as it was written.
            appendCharacter(QLatin1Char('&'), false);
            return i + 1;
        }

        // The tag from position i, which holds "<"; returns the position
        // after it. Quoted attribute values may hold ">".
        qsizetype readTag(qsizetype i)
        {
            const qsizetype length = m_html.size();
            if (QStringView(m_html).mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = m_html.indexOf(QLatin1String("-->"), i + 4);
                return end < 0 ? length : end + 3;
            }
            qsizetype j = i + 1;
            const bool closing = j < length && m_html.at(j) == QLatin1Char('/');
            if (closing)
                ++j;
            const qsizetype nameStart = j;
            if (j < length && m_html.at(j).isLetter()) {
                while (j < length && m_html.at(j).isLetterOrNumber())
                    ++j;
            }
            // Text such as "a < b" or "<3" ends up here. "</" and "<!" still count as tags, so a
            // doctype is dropped under an empty name.
            if (j == nameStart && !closing && (j >= length || m_html.at(j) != QLatin1Char('!'))) {
                // Not a tag: "<" as text.
                appendCharacter(QLatin1Char('<'), false);
                return i + 1;
            }
            const QString name = m_html.mid(nameStart, j - nameStart).toLower();
            QChar quote;
            bool afterEquals = false;
            // Looks for the closing ">". A quote opens only after "=", with blanks allowed
            // between, so a stray apostrophe in a tag does not hide its end. Without a ">" the
            // rest of the text belongs to the tag.
            while (j < length) {
                const QChar c = m_html.at(j);
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('>')) {
                    break;
                } else if ((c == QLatin1Char('"') || c == QLatin1Char('\'')) && afterEquals) {
                    quote = c;
                } else if (!c.isSpace()) {
                    afterEquals = c == QLatin1Char('=');
                }
                ++j;
            }
            const qsizetype end = j < length ? j + 1 : length;
            const bool selfClosing = end - 2 > i && m_html.at(end - 2) == QLatin1Char('/');
            // The content is passed over unread, so a "<" inside a script starts no tag. A
            // self-closed element has nothing to skip; one that is never closed takes the rest of
            // the text with it.
            if (!closing && isSkippedElement(name) && !selfClosing) {
                const qsizetype close = m_html.indexOf(QStringLiteral("</") + name, end, Qt::CaseInsensitive);
                if (close < 0)
                    return length;
                const qsizetype closeEnd = m_html.indexOf(QLatin1Char('>'), close);
                return closeEnd < 0 ? length : closeEnd + 1;
            }
            if (name == QLatin1String("br")) {
                // Written at once rather than asked for, so two in a row give two line breaks.
                appendCharacter(QLatin1Char('\n'), false);
            } else if (name == QLatin1String("img")) {
                // A real character, so it brings out a pending space or break; htmlToPlainText()
                // later makes it a blank.
                appendCharacter(QChar(0xFFFC), false);
            } else if (name == QLatin1String("hr")) {
                // A rule is a block of its own: an empty line.
                if (!m_text.isEmpty())
                    m_text.append(QLatin1Char('\n'));
                // The newline just written and the pending one make the empty line: "a", a rule
                // and "b" read as "a\n\nb".
                breakLine();
            } else if (isBlockElement(name)) {
                // Counted, so an inner closing tag does not end the outer element. Without the
                // floor of 0 a stray closing tag would give -1 and switch folding off.
                if (name == QLatin1String("pre"))
                    m_preDepth = qMax(0, m_preDepth + (closing ? -1 : 1));
                breakLine();
            }
            return end;
        }

        // Held by reference: the string must outlive the reader.
        const QString& m_html;
        QString m_text;
        bool m_pendingSpace = false;
        bool m_pendingBreak = false;
        bool m_atLineStart = true;
        int m_preDepth = 0;
    };

} // namespace text_message_html_util_cpp

QList<HtmlAnchor> TextMessageHtmlUtil::extractAnchors(const QString& text)
{
    using namespace text_message_html_util_cpp;
    QList<HtmlAnchor> anchors;
    QSet<QString> seen;
    for (const AnchorSpan& span : anchorSpans(text)) {
        const QString markup = text.mid(span.m_start, span.m_length);
        // Compared as written: the same link with other letter case or spacing is an entry of its
        // own.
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
    // The same scan as in extractAnchors(), so anchors taken from this text are found again at the
    // same places; spans not in the list stay as they are.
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
    // End of the run of lower-case hex digits that holds i. It is found once per run, which keeps
    // the search linear for long runs too.
    qsizetype hexRunEnd = 0;
    while (i < length) {
        if (i >= hexRunEnd) {
            hexRunEnd = i;
            while (hexRunEnd < length && isLowerHexDigit(text.at(hexRunEnd)))
                ++hexRunEnd;
        }
        // The window slides by one, as hex digits may stand right before a placeholder: in a run
        // of 42 the windows at 0 and 1 miss and the one at 2 hits.
        if (hexRunEnd - i >= placeholderLength) {
            // Borrows the characters without copying them, which is enough for the lookup below.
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
            // Stays false while the result is empty, so leading white space gives nothing; a
            // trailing space is never written because no character follows it.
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
    using namespace text_message_html_util_cpp;
    PlainTextReader reader(html);
    QString text = reader.read().trimmed();
    // A picture at either end turns into a blank only here, hence the second trim.
    text.replace(QChar(0xFFFC), QLatin1Char(' '));
    return text.trimmed();
}

QString TextMessageHtmlUtil::extractHref(const QString& html)
{
    static const QString attribute = QStringLiteral("href=\"");
    // Only this exact spelling is found, with no blanks around "="; a value without its closing
    // quote gives a null result.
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
    // The markup goes in unescaped, so it must be ready HTML.
    return block.arg(html);
}

QString TextMessageHtmlUtil::translationBlockHtml(const QString& translatedText)
{
    // One block per line, so that copies give the line breaks back.
    QString escaped = translatedText.toHtmlEscaped();
    // Has to follow the escaping, or these tags would be escaped as well. Lines "a" and "b" become
    // two blocks, and an empty line an empty block.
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
            // Stops at the next "&", so that a bare one does not hide a reference behind it:
            // "&x&lt;" becomes "&x<".
            while (semicolon < length && semicolon - i <= maximumReferenceLength
                   && text.at(semicolon) != QLatin1Char(';') && text.at(semicolon) != QLatin1Char('&'))
                ++semicolon;
            if (semicolon < length && text.at(semicolon) == QLatin1Char(';')
                && decodeReference(QStringView(text).mid(i + 1, semicolon - i - 1), &result, false)) {
                // Goes on behind the reference, so nothing is decoded twice: "&amp;lt;" ends as
                // "&lt;".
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
    // Text without a carriage return is handed back as it is, sharing its characters.
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return result;
}

} // namespace text_message_pane_impl
