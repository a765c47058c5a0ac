#pragma once

#include "text_message_editor_gui/impl/undo_stack/TextWithObjects.h"
#include "text_message_editor_gui/impl/undo_stack/UndoCommandBase.h"

#include <QString>

namespace text_message_editor_gui_impl {

// A run of typed characters; a character typed right after the run joins it.
class CharInputUndoCommand : public UndoCommandBase
{
public:
    // The character the document holds at the position now.
    CharInputUndoCommand(int position, UndoStack* stack);

    UndoCommandBase* clone() const override;
    bool mergeWith(const UndoCommandBase* other) override;
    qint64 memoryUsage() const override;

protected:
    void undoChange() override;
    void redoChange() override;

private:
    CharInputUndoCommand(const CharInputUndoCommand& other) = default;

    int m_position;
    QString m_text;
};

// A deletion; a one-character deletion touching it (Delete at the same
// place, Backspace just before) joins it.
class TextDeleteUndoCommand : public UndoCommandBase
{
public:
    // The removed content is read from the stack's copy.
    TextDeleteUndoCommand(int position, int count, UndoStack* stack);

    UndoCommandBase* clone() const override;
    bool mergeWith(const UndoCommandBase* other) override;
    qint64 memoryUsage() const override;

protected:
    void undoChange() override;
    void redoChange() override;

private:
    TextDeleteUndoCommand(const TextDeleteUndoCommand& other) = default;

    int m_position;
    TextWithObjects m_removed;
};

// Any other insertion and every replacement; never merges.
class TextInsertUndoCommand : public UndoCommandBase
{
public:
    // The removed content from the stack's copy, the inserted one from the
    // document.
    TextInsertUndoCommand(int position, int removedCount, int addedCount, UndoStack* stack);

    UndoCommandBase* clone() const override;
    qint64 memoryUsage() const override;

protected:
    void undoChange() override;
    void redoChange() override;

private:
    TextInsertUndoCommand(const TextInsertUndoCommand& other) = default;

    int m_position;
    TextWithObjects m_removed;
    TextWithObjects m_inserted;
};

} // namespace text_message_editor_gui_impl
