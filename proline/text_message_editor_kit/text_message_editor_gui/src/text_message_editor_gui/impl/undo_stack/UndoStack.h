#pragma once

#include "text_message_editor_gui/impl/undo_stack/TextWithObjects.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QInputMethodEvent;
class QTextDocument;
class QTextEdit;
class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

class UndoCommandBase;
class UndoStackState;

// The message editor's own undo history. Told of every change of the
// editor's document and every input-method event, it records each as a
// command with the emoticon substitution the change brings, merging runs of
// typed characters and of one-character deletions. It keeps a copy of the
// content to know what a change removed; a change report that contradicts
// the copy is logged and locks the stack (nothing recorded, undo and redo do
// nothing, any composition ended) until reset().
class UndoStack : public QObject
{
    Q_OBJECT

public:
    // The editor is parent and owner; the view config says which emoticon
    // form the substitution looks for.
    UndoStack(QTextEdit* editor, TextMessageEditorViewConfig* viewConfig);
    ~UndoStack() override;

    QTextEdit* textEdit() const;
    QTextDocument* document() const;
    TextMessageEditorViewConfig* viewConfig() const { return m_viewConfig; }

    void recordContentsChange(int position, int charsRemoved, int charsAdded);
    void beginInputMethodComposition();
    void recordInputMethodEvent(const QInputMethodEvent* event);
    // Ends a composition whose pre-edit the editor dropped without a commit
    // string: nothing of it is recorded but the selection it took away.
    void abandonComposition();
    // While set, every recorded change is one text insertion.
    void setTextInsertForced(bool forced) { m_textInsertForced = forced; }

    // Takes ownership.
    void push(UndoCommandBase* command);
    void undo();
    void redo();
    bool isUndoAvailable() const { return m_index > 0; }
    bool isRedoAvailable() const { return m_index < m_commands.size(); }

    // Drops the history and the copy, ends a composition and unlocks.
    void reset();
    // Drops the history only.
    void clearHistory();

    // The document's content with the history; without the history when it
    // no longer fits the document.
    std::unique_ptr<UndoStackState> saveState() const;
    // Writes the saved content into the document (whose changes the caller
    // does not record) and takes the saved history.
    void restoreState(const UndoStackState& state);

    bool isComposing() const { return m_composing; }
    int compositionStart() const { return m_composition.start; }
    const QString& compositionText() const { return m_composition.compositionText; }
    bool isLocked() const { return m_locked; }
    int commandCount() const { return int(m_commands.size()); }
    // Bytes held by the copy and the commands, roughly.
    qint64 memoryUsage() const;

    TextWithObjects& content() { return *m_content; }
    // Checks a change report against the document and the copy; may lower
    // one count by 1 where the report counted the final paragraph separator.
    bool ensureChangedInValidRange(int position, int* charsRemoved, int* charsAdded);

signals:
    void undoAvailable(bool isUndoAvailable);
    void redoAvailable(bool isRedoAvailable);
    // A recorded change brought emoticon replacements, now made, between the
    // two document positions. Made while the document reports the change,
    // they get no report of their own.
    void emoticonsSubstituted(int from, int to);

private:
    struct Composition
    {
        int start = 0;
        QString replacedText;
        QString compositionText;
    };

    void startComposition();
    void endComposition();
    // Records the commit string, or the removal an event asks for, in place
    // of the composition's selection and the range the event replaces.
    void recordCommit(int replacementStart, int replacementLength);
    void recordAbandonedComposition();
    void checkContentAfterComposition();
    void substituteAndPush(UndoCommandBase* command, int from, int to);
    void clear(bool everything);
    // A report of a change of look only: the same counts, and the document's
    // text is what the copy holds.
    bool isFormatOnly(int charsRemoved, int charsAdded) const;
    // Also ends any composition.
    void lock(const char* message);

    TextMessageEditorViewConfig* m_viewConfig;
    std::unique_ptr<TextWithObjects> m_content;
    QList<UndoCommandBase*> m_commands;
    int m_index = 0;
    Composition m_composition;
    bool m_composing = false;
    bool m_textInsertForced = false;
    bool m_locked = false;
};

} // namespace text_message_editor_gui_impl
