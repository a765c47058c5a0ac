/*
 * Swaps emoticon texts and their one-character objects, in the document and in the stack's
 * content() copy alike. The records hold positions from before the substitution, so redo corrects
 * them by the length changes made so far, while undo can use them as they stand. This works only
 * if the records are in ascending order and don't overlap.
 */
#include "text_message_editor_gui/impl/undo_stack/EmoticonsSubstituteUndoCommand.h"

#include "text_message_editor_gui/impl/WordBoundaries.h"
#include "text_message_editor_gui/impl/undo_stack/TextWithObjects.h"

#include <QTextCursor>

namespace text_message_editor_gui_impl {

EmoticonsSubstituteUndoCommand::EmoticonsSubstituteUndoCommand(
    const QList<EmoticonSubstitutionRecord>& substitutions, UndoStack* stack, UndoCommandBase* parent)
    : UndoCommandBase(stack, EmoticonsSubstitute, parent)
    , m_substitutions(substitutions)
{
}

UndoCommandBase* EmoticonsSubstituteUndoCommand::clone() const
{
    return new EmoticonsSubstituteUndoCommand(*this);
}

// An estimate: the text counts with its capacity, not its length, and a flat amount per record is
// added.
qint64 EmoticonsSubstituteUndoCommand::memoryUsage() const
{
    qint64 bytes = qint64(sizeof(*this)) + UndoCommandBase::memoryUsage();
    for (const EmoticonSubstitutionRecord& substitution : m_substitutions) {
        bytes += qint64(sizeof(substitution)) + substitution.text.capacity() * qint64(sizeof(QChar)) + 64;
    }
    return bytes;
}

std::pair<int, int> EmoticonsSubstituteUndoCommand::substitutedRange() const
{
    if (m_substitutions.isEmpty()) {
        return {0, 0};
    }
    int offset = 0;
    // The last record is left out, since only the replacements before it shift its start. With
    // ":)" at 0 and at 3 both turned into objects, the offset is -1 and the range is 0 to 3 - 1 +
    // 1 = 3.
    for (qsizetype i = 0; i + 1 < m_substitutions.size(); ++i) {
        offset += lengthChange(m_substitutions.at(i));
    }
    const EmoticonSubstitutionRecord& last = m_substitutions.last();
    const int lastLength = last.toObject ? 1 : int(last.text.size());
    return {m_substitutions.first().position, last.position + offset + lastLength};
}

int EmoticonsSubstituteUndoCommand::lengthChange(const EmoticonSubstitutionRecord& substitution)
{
    const int length = int(substitution.text.size());
    // An object takes one character, so ":)" gives -1 on the way to an object and +1 on the way
    // back.
    return substitution.toObject ? 1 - length : length - 1;
}

void EmoticonsSubstituteUndoCommand::undoChange()
{
    // Each reversion restores the positions the following ones were found at.
    for (const EmoticonSubstitutionRecord& substitution : m_substitutions) {
        // Undo goes against the recorded direction: a record that made an object gets its text
        // back here.
        if (substitution.toObject) {
            turnIntoText(substitution.position, substitution);
        } else {
            turnIntoObject(substitution.position, substitution);
        }
    }
}

void EmoticonsSubstituteUndoCommand::redoChange()
{
    int offset = 0;
    for (const EmoticonSubstitutionRecord& substitution : m_substitutions) {
        if (substitution.toObject) {
            // With ":)" at 0 and at 3, the first replacement shortens the document by one, so the
            // second is made at 2.
            turnIntoObject(substitution.position + offset, substitution);
        } else {
            turnIntoText(substitution.position + offset, substitution);
        }
        offset += lengthChange(substitution);
    }
}

void EmoticonsSubstituteUndoCommand::turnIntoObject(int position, const EmoticonSubstitutionRecord& substitution)
{
    const int length = int(substitution.text.size());
    QTextCursor cursor(document());
    selectRange(cursor, position, position + length);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), substitution.format.toCharFormat());
    // The copy gets the same change at the same place; if the two drifted apart, positions and
    // removed content of later commands would be wrong.
    content().replace(position, length, TextWithObjects(substitution.format));
}

void EmoticonsSubstituteUndoCommand::turnIntoText(int position, const EmoticonSubstitutionRecord& substitution)
{
    QTextCursor cursor(document());
    // The object is a single character whatever the length of the text it stands for.
    selectRange(cursor, position, position + 1);
    cursor.insertText(substitution.text);
    content().replace(position, 1, TextWithObjects(substitution.text));
}

} // namespace text_message_editor_gui_impl
