#pragma once

#include <QFlags>

class QTextCursor;

namespace text_message_editor_gui_impl {

enum WordBoundaryFlag
{
    WordStart = 1,
    WordEnd = 2,
    // The paragraph's start and end bound a word too.
    ParagraphEdges = 4,
    // An object character (U+FFFC) separates words like whitespace.
    ObjectSeparates = 8,
    // With WordStart only: move to the word start without selecting.
    MoveOnly = 16,
};
Q_DECLARE_FLAGS(WordBoundaryFlags, WordBoundaryFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(WordBoundaryFlags)

// Widens the cursor's selection to the bounds of the words around it, or
// moves the cursor to the start of its word (MoveOnly). Words are delimited
// by whitespace and, as the flags say, object characters and paragraph edges.
void moveToWordBoundaries(QTextCursor& cursor, WordBoundaryFlags flags);

// Puts the cursor at from and moves it to to, keeping the anchor.
void selectRange(QTextCursor& cursor, int from, int to);

} // namespace text_message_editor_gui_impl
