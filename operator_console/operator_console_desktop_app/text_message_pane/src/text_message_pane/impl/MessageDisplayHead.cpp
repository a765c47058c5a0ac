/*
 * Cuts long messages to a head that is cheap to lay out. Plain text is limited by characters and
 * lines, HTML by visible characters and total markup, and neither cut falls inside a surrogate
 * pair, a tag or a recognized character reference.
 */
#include "text_message_pane/impl/MessageDisplayHead.h"

namespace text_message_pane_impl {

namespace message_display_head_cpp {

    // A reference is at most this long ("&thetasym;", "&#x10FFFF;").
    constexpr qsizetype kLongestReference = 12;

    // The length of the character reference at position i ("&...;"), 1 when
    // none starts there.
    qsizetype unitLength(const QString& html, qsizetype i)
    {
        // A surrogate pair counts as one character of text.
        if (html.at(i) != QLatin1Char('&'))
            return html.at(i).isHighSurrogate() && i + 1 < html.size() && html.at(i + 1).isLowSurrogate() ? 2 : 1;
        const qsizetype last = qMin(html.size(), i + kLongestReference);
        for (qsizetype j = i + 1; j < last; ++j) {
            const QChar c = html.at(j);
            if (c == QLatin1Char(';'))
                return j + 1 - i;
            if (!c.isLetterOrNumber() && c != QLatin1Char('#'))
                break;
        }
        return 1;
    }

} // namespace message_display_head_cpp

QString MessageDisplayHead::plainHead(const QString& text)
{
    qsizetype end = qMin(text.size(), kShownCharacters);
    qsizetype lines = 1;
    for (qsizetype i = 0; i < end; ++i) {
        // Counting starts at 1, so the 64th line break is the one that ends the head, and it is
        // left out.
        if (text.at(i) == QLatin1Char('\n') && ++lines > kShownLines) {
            end = i;
            break;
        }
    }
    if (end == text.size())
        return text;
    // Here end is below the text's size, so reading the character at end is valid.
    if (end > 0 && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        --end;
    return text.left(end);
}

QString MessageDisplayHead::htmlHead(const QString& html)
{
    using namespace message_display_head_cpp;
    if (html.size() <= kShownCharacters)
        return html;
    const qsizetype length = html.size();
    qsizetype characters = 0;
    qsizetype i = 0;
    while (i < length) {
        qsizetype next = i;
        if (html.at(i) == QLatin1Char('<')) {
            next = html.indexOf(QLatin1Char('>'), i);
            next = next < 0 ? length : next + 1;
        } else {
            // Tested for text only, so tags right after the last shown character, such as closing
            // ones, are still taken.
            if (characters == kShownCharacters)
                break;
            next = i + unitLength(html, i);
            ++characters;
        }
        // Leaves i at the start of the unit that does not fit, so the unit is dropped whole.
        if (next > kShownMarkup)
            break;
        i = next;
    }
    return i == length ? html : html.left(i);
}

} // namespace text_message_pane_impl
