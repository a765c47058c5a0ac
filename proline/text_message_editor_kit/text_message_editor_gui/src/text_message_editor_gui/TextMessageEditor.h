#pragma once

#include "text_message_editor_gui/EditActionType.h"
#include "text_message_editor_gui/TextMessageEditorState.h"

#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>

class Emoticon;
class QAction;
class QMimeData;
class TextCompleter;
class TextMessageEditorSpellChecker;
class TextMessageEditorViewConfig;

// The editor of one outgoing chat message. It reports what the operator asks
// for through its signals and never acts on them itself; all texts it hands
// out are plain text, with emoticons in the form the view config chooses.
class TextMessageEditor : public QFrame
{
    Q_OBJECT

public:
    // The view config is not owned; it must not be null and must outlive the
    // editor.
    static TextMessageEditor* create(TextMessageEditorViewConfig* viewConfig, QWidget* parent);
    // One of the six edit actions, owned by parent (the caller's when null).
    static QAction* createAction(TextMessageEditor* editor, EditActionType type, QObject* parent);

    virtual bool isEmpty() const = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    // Inserts the data as a paste would, when acceptable; focuses the editor.
    virtual void insertFromMimeData(const QMimeData* source) = 0;
    virtual bool canInsertFromMimeData(const QMimeData* source) const = 0;
    virtual bool hasSelection() const = 0;
    virtual QString selectedText() const = 0;
    virtual void selectAll() = 0;
    // The whole message as sendOrUpdateMessage would carry it.
    virtual QString text() const = 0;
    // Replaces the content and clears the undo history.
    virtual void setText(const QString& text) = 0;
    // Inserts plain text at the cursor, replacing the selection; one undo step.
    virtual void insertText(const QString& text) = 0;
    virtual void clear() = 0;
    virtual bool isRedoAvailable() const = 0;
    virtual void redo() = 0;
    virtual bool isUndoAvailable() const = 0;
    virtual void undo() = 0;
    // Commits an unfinished input-method composition and closes a completion.
    virtual void commitPendingInput() = 0;
    virtual void insertEmoticon(const Emoticon* emoticon) = 0;
    virtual void setPlaceholderText(const QString& text) = 0;
    virtual void setUseSecondaryFont(bool use) = 0;
    // Commits pending input first, so that the state holds what is shown.
    virtual TextMessageEditorState saveState() = 0;
    // A null state empties the editor, its history and the font switch.
    virtual void restoreState(const TextMessageEditorState& state) = 0;
    // Guarded; null for none.
    virtual void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) = 0;
    virtual void setTextCompleter(TextCompleter* completer) = 0;

signals:
    void sendOrUpdateMessage(const QString& messageText);
    // Absolute paths of existing local files; never empty.
    void sendFiles(const QStringList& filePathNames);
    void sendImage(const QImage& image);
    // Up in an empty editor.
    bool editLastTextMessageRequested();
    // Escape.
    void cancelTextMessageEditingRequested();
    void textChanged();
    void selectionChanged();
    void redoAvailable(bool isRedoAvailable);
    void undoAvailable(bool isUndoAvailable);

protected:
    explicit TextMessageEditor(QWidget* parent);
};
