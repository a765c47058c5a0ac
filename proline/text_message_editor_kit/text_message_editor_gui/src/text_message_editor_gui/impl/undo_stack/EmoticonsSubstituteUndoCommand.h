#pragma once

#include "text_message_editor_gui/impl/undo_stack/UndoCommandBase.h"

#include <QList>
#include <QString>
#include <QTextFormat>

#include <utility>

namespace text_message_editor_gui_impl {

// One replacement between an emoticon's text and its object in the editor.
struct EmoticonSubstitutionRecord
{
    // Where it starts, in the document before the substitution.
    int position = 0;
    // The code or emoji characters (text to object), or the code the object
    // stands for (object to text).
    QString text;
    // The emoticon object format.
    QTextFormat format;
    // True when redo turns the text into an object, false for the reverse.
    bool toObject = true;
};

// The emoticon replacements one change of the editor brings, as a child of
// that change's command. Unlike the text commands it changes the document on
// its first redo too: that redo makes the substitution.
class EmoticonsSubstituteUndoCommand : public UndoCommandBase
{
public:
    EmoticonsSubstituteUndoCommand(const QList<EmoticonSubstitutionRecord>& substitutions, UndoStack* stack,
                                   UndoCommandBase* parent);

    UndoCommandBase* clone() const override;
    qint64 memoryUsage() const override;
    const QList<EmoticonSubstitutionRecord>& substitutions() const { return m_substitutions; }
    // Where the replacements stand once made: from the first one's start to
    // the last one's end.
    std::pair<int, int> substitutedRange() const;

protected:
    void undoChange() override;
    void redoChange() override;

private:
    EmoticonsSubstituteUndoCommand(const EmoticonsSubstituteUndoCommand& other) = default;

    // How much longer the document gets by the replacement.
    static int lengthChange(const EmoticonSubstitutionRecord& substitution);
    void turnIntoObject(int position, const EmoticonSubstitutionRecord& substitution);
    void turnIntoText(int position, const EmoticonSubstitutionRecord& substitution);

    QList<EmoticonSubstitutionRecord> m_substitutions;
};

} // namespace text_message_editor_gui_impl
