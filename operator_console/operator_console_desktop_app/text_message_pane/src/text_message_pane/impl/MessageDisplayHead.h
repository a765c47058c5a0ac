#pragma once

#include <QString>

namespace text_message_pane_impl {

// The part of a message that the transcript lays out. Laying a text out
// costs time and memory with its length (and with the square of a run
// without break points), so a long message shows its head, and the whole
// text is shown on demand by a view that lays out only what it shows.
class MessageDisplayHead
{
public:
    // Characters of text shown at most, and lines of plain text.
    static constexpr qsizetype kShownCharacters = 4096;
    static constexpr qsizetype kShownLines = 64;
    // Markup kept at most in the head of an HTML content, tags included.
    static constexpr qsizetype kShownMarkup = 4 * kShownCharacters;

    // The text when it fits; else its first kShownCharacters characters (a
    // surrogate pair is not split), ended before the line break that
    // follows the kShownLines-th line.
    static QString plainHead(const QString& text);
    // The markup when it fits; else its tags and at most kShownCharacters
    // characters of text (a character reference counts as one), ended before
    // the first tag or text that would take it past kShownMarkup. Tags left
    // open are closed by the HTML reader.
    static QString htmlHead(const QString& html);
};

} // namespace text_message_pane_impl
