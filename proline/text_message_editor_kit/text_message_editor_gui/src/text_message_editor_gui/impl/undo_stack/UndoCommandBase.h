#pragma once

#include <QList>

class QTextDocument;
class QTextEdit;

namespace text_message_editor_gui_impl {

class TextWithObjects;
class UndoStack;

// One recorded change of the message editor's document. Undo and redo work
// on the document and on the undo stack's copy of the content; the first
// redo, when the stack takes the command, finds the change already made and
// updates the copy only. Child commands (emoticon substitutions) are undone
// before the command's own change and redone after it.
class UndoCommandBase
{
public:
    enum Kind
    {
        CharInput = 1,
        TextInsert = 2,
        TextDelete = 3,
        EmoticonsSubstitute = 4,
    };

    // A parent takes the new command as its last child and owns it.
    UndoCommandBase(UndoStack* stack, Kind kind, UndoCommandBase* parent);
    virtual ~UndoCommandBase();
    UndoCommandBase& operator=(const UndoCommandBase&) = delete;

    // A deep copy, children included, bound to the same stack.
    virtual UndoCommandBase* clone() const = 0;
    // Takes a newer command of the same merge id into this one.
    virtual bool mergeWith(const UndoCommandBase* other);

    void undo();
    void redo();

    // Commands of equal ids may merge; -1 never does.
    int id() const;
    Kind kind() const { return m_kind; }
    int childCount() const { return int(m_children.size()); }
    // Binds the command and its children to a stack.
    void setStack(UndoStack* stack);
    // Bytes held, roughly, children included.
    virtual qint64 memoryUsage() const;

protected:
    UndoCommandBase(const UndoCommandBase& other);

    virtual void undoChange() = 0;
    virtual void redoChange() = 0;

    QTextDocument* document() const;
    QTextEdit* textEdit() const;
    TextWithObjects& content() const;
    bool isFirstRedo() const { return m_firstRedo; }

private:
    UndoStack* m_stack;
    QList<UndoCommandBase*> m_children;
    Kind m_kind;
    bool m_firstRedo = true;
};

} // namespace text_message_editor_gui_impl
