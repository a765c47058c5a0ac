/*
 * Records typing, deletions and other edits as commands that can be undone and redone. Undo
 * changes both the document and the stack's content() copy. The first redo changes only the copy,
 * because the user's edit is already in the document; later redos change both. A command must
 * therefore be constructed after the edit but before its first redo, while the copy still holds
 * the old content.
 */
#include "text_message_editor_gui/impl/undo_stack/TextUndoCommands.h"

#include "text_message_editor_gui/impl/WordBoundaries.h"

#include <QTextCursor>
#include <QTextDocument>

namespace text_message_editor_gui_impl {

CharInputUndoCommand::CharInputUndoCommand(int position, UndoStack* stack)
    : UndoCommandBase(stack, CharInput, nullptr)
    , m_position(position)
{
    // The new character is read from the document, as content() doesn't have it until the first
    // redo.
    const QChar character = document()->characterAt(position);
    // The document hands a paragraph break out as U+2029, as the copy has it.
    m_text = QString(character);
}

UndoCommandBase* CharInputUndoCommand::clone() const
{
    return new CharInputUndoCommand(*this);
}

bool CharInputUndoCommand::mergeWith(const UndoCommandBase* other)
{
    // Merging takes over only the text of the other command, so a command with children on either
    // side stays a step of its own.
    if (childCount() > 0 || other->childCount() > 0) {
        return false;
    }
    // The cast is unchecked: the caller must pass a command of the same type.
    const auto* input = static_cast<const CharInputUndoCommand*>(other);
    // A run "ab" at 5 takes a single character at 7, since 5 + 2 = 7; typing anywhere else starts
    // a new command.
    if (input->m_text.size() != 1 || m_position + m_text.size() != input->m_position) {
        return false;
    }
    m_text += input->m_text;
    return true;
}

qint64 CharInputUndoCommand::memoryUsage() const
{
    return qint64(sizeof(*this)) + m_text.capacity() * qint64(sizeof(QChar)) + UndoCommandBase::memoryUsage();
}

void CharInputUndoCommand::undoChange()
{
    content().remove(m_position, int(m_text.size()));
    QTextCursor cursor(document());
    selectRange(cursor, m_position, m_position + int(m_text.size()));
    cursor.removeSelectedText();
}

void CharInputUndoCommand::redoChange()
{
    content().insert(m_position, TextWithObjects(m_text));
    // On the first redo the character already stands in the document, and inserting it again would
    // double it.
    if (!isFirstRedo()) {
        QTextCursor cursor(document());
        cursor.setPosition(m_position);
        cursor.insertText(m_text);
    }
}

TextDeleteUndoCommand::TextDeleteUndoCommand(int position, int count, UndoStack* stack)
    : UndoCommandBase(stack, TextDelete, nullptr)
    , m_position(position)
    , m_removed(content().mid(position, count))
{
}

UndoCommandBase* TextDeleteUndoCommand::clone() const
{
    return new TextDeleteUndoCommand(*this);
}

bool TextDeleteUndoCommand::mergeWith(const UndoCommandBase* other)
{
    if (childCount() > 0 || other->childCount() > 0) {
        return false;
    }
    const auto* deletion = static_cast<const TextDeleteUndoCommand*>(other);
    // Only the joining deletion has to be one character long; the one it joins may have any
    // length.
    if (deletion->m_removed.length() != 1) {
        return false;
    }
    // Delete pressed twice at 0 in "abc" removes 'a', then 'b', both at 0, so the later character
    // goes to the end: "ab".
    if (deletion->m_position == m_position) {
        m_removed.append(deletion->m_removed);
        return true;
    }
    // Backspace after "abc" removes 'c' at 2, then 'b' at 1. The start moves back to 1 and the
    // later character goes in front: "bc".
    if (m_position == deletion->m_position + 1) {
        m_position -= 1;
        m_removed.prepend(deletion->m_removed);
        return true;
    }
    return false;
}

qint64 TextDeleteUndoCommand::memoryUsage() const
{
    return qint64(sizeof(*this)) + m_removed.memoryUsage() + UndoCommandBase::memoryUsage();
}

void TextDeleteUndoCommand::undoChange()
{
    content().insert(m_position, m_removed);
    QTextCursor cursor(document());
    cursor.setPosition(m_position);
    // The cursor has no selection here, so the removed content, objects included, goes in without
    // replacing anything.
    m_removed.insertInto(cursor);
}

void TextDeleteUndoCommand::redoChange()
{
    content().remove(m_position, m_removed.length());
    if (!isFirstRedo()) {
        QTextCursor cursor(document());
        selectRange(cursor, m_position, m_position + m_removed.length());
        cursor.removeSelectedText();
    }
}

TextInsertUndoCommand::TextInsertUndoCommand(int position, int removedCount, int addedCount, UndoStack* stack)
    : UndoCommandBase(stack, TextInsert, nullptr)
    , m_position(position)
    , m_removed(content().mid(position, removedCount))
{
    // A pure removal leaves m_inserted empty, and undo then only puts the removed content back.
    if (addedCount > 0) {
        QTextCursor cursor(document());
        selectRange(cursor, position, position + addedCount);
        m_inserted = TextWithObjects::fromSelection(cursor);
    }
}

UndoCommandBase* TextInsertUndoCommand::clone() const
{
    return new TextInsertUndoCommand(*this);
}

qint64 TextInsertUndoCommand::memoryUsage() const
{
    return qint64(sizeof(*this)) + m_removed.memoryUsage() + m_inserted.memoryUsage()
        + UndoCommandBase::memoryUsage();
}

void TextInsertUndoCommand::undoChange()
{
    if (m_inserted.isEmpty()) {
        content().insert(m_position, m_removed);
    } else {
        content().replace(m_position, m_inserted.length(), m_removed);
    }
    QTextCursor cursor(document());
    // The selection covers what undo has to take out. If "cat" at 4 was replaced by "horse", undo
    // selects 4 to 9 and redo 4 to 7.
    selectRange(cursor, m_position, m_position + m_inserted.length());
    m_removed.insertInto(cursor);
}

void TextInsertUndoCommand::redoChange()
{
    if (m_removed.isEmpty()) {
        content().insert(m_position, m_inserted);
    } else {
        content().replace(m_position, m_removed.length(), m_inserted);
    }
    if (!isFirstRedo()) {
        QTextCursor cursor(document());
        // With nothing removed the range is empty, and insertInto() simply inserts at the
        // position.
        selectRange(cursor, m_position, m_position + m_removed.length());
        m_inserted.insertInto(cursor);
    }
}

} // namespace text_message_editor_gui_impl
