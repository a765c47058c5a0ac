/*
 * Finds where words begin and end by scanning paragraph texts outward from a position, backward
 * for the start and forward for the end. The scans return document positions, which
 * moveToWordBoundaries() then applies to the cursor. The flags decide whether a scan may run on
 * into the neighbouring paragraph and whether an object character ends a word.
 */
#include "text_message_editor_gui/impl/WordBoundaries.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <climits>

namespace text_message_editor_gui_impl {

namespace word_boundaries_cpp {

    // What "\s" matches in a regular expression without Unicode properties,
    // and the object character where objects separate words.
    bool isSeparator(QChar character, bool objectSeparates)
    {
        // Other Unicode spaces, such as the no-break space U+00A0, fall to the default and count
        // as part of a word.
        switch (character.unicode()) {
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
            return true;
        case QChar::ObjectReplacementCharacter:
            return objectSeparates;
        default:
            return false;
        }
    }

    // The end of the last separator before the position: the position after it,
    // the paragraph start with paragraph edges, else 0.
    int wordStartBefore(QTextDocument* document, int position, WordBoundaryFlags flags)
    {
        const bool objectSeparates = flags.testFlag(ObjectSeparates);
        QTextBlock block = document->findBlock(position);
        int offset = position - block.position();
        while (block.isValid()) {
            const QString text = block.text();
            // The scan starts with the character before the position. In "ab cd" from position 5
            // it passes 'd' and 'c', meets the space at 2 and returns 3.
            for (int k = qMin(offset, int(text.size())) - 1; k >= 0; --k) {
                if (isSeparator(text.at(k), objectSeparates)) {
                    return block.position() + k + 1;
                }
            }
            if (flags.testFlag(ParagraphEdges)) {
                return block.position();
            }
            // Without paragraph edges a paragraph break doesn't end a word, so the search goes on
            // from the end of the previous paragraph; INT_MAX is cut down to that text's length by
            // qMin.
            block = block.previous();
            offset = INT_MAX;
        }
        return 0;
    }

    // The start of the first separator at or after the position: the paragraph
    // end with paragraph edges, else the document end.
    int wordEndAfter(QTextDocument* document, int position, WordBoundaryFlags flags)
    {
        const bool objectSeparates = flags.testFlag(ObjectSeparates);
        QTextBlock block = document->findBlock(position);
        int offset = position - block.position();
        while (block.isValid()) {
            const QString text = block.text();
            // The character at the position itself is tested too, so a position right before a
            // separator is returned unchanged.
            for (int k = qMax(offset, 0); k < text.size(); ++k) {
                if (isSeparator(text.at(k), objectSeparates)) {
                    return block.position() + k;
                }
            }
            if (flags.testFlag(ParagraphEdges)) {
                return block.position() + int(text.size());
            }
            block = block.next();
            offset = 0;
        }
        // characterCount() includes the final paragraph separator, so the last position a cursor
        // can take is one less.
        return document->characterCount() - 1;
    }

} // namespace word_boundaries_cpp

void moveToWordBoundaries(QTextCursor& cursor, WordBoundaryFlags flags)
{
    using namespace word_boundaries_cpp;
    QTextDocument* document = cursor.document();
    // Both ends are read first, because setPosition() without KeepAnchor drops the selection.
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    if (flags.testFlag(MoveOnly)) {
        cursor.setPosition(wordStartBefore(document, start, flags));
        return;
    }
    const int anchor = flags.testFlag(WordStart) ? wordStartBefore(document, start, flags) : start;
    cursor.setPosition(anchor);
    if (flags.testFlag(WordEnd)) {
        // In "ab cd ef" with the cursor at 4, WordStart and WordEnd together select 3 to 5, which
        // is "cd".
        cursor.setPosition(wordEndAfter(document, end, flags), QTextCursor::KeepAnchor);
    } else if (!flags.testFlag(WordStart)) {
        // With neither flag the old selection is put back, now with its anchor at the lower end.
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
}

// The first call drops any earlier selection and sets the anchor. Equal positions leave a bare
// cursor, which the undo commands rely on when there is nothing to select.
void selectRange(QTextCursor& cursor, int from, int to)
{
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
}

} // namespace text_message_editor_gui_impl
