#pragma once

#include "text_message_editor_gui/TextMessageEditorSpellChecker.h"
#include "text_message_editor_gui/TextMessageEditorState.h"

#include <QImage>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QTextEdit>

class Emoticon;
class TextCompleter;
class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

class SpellCheckHighlighter;
class UndoStack;

// The editing surface of the message editor: plain text with emoticon
// objects, its own undo history, emoticon substitution and spell-check
// underlining. It decides what each key does and reports send, edit and
// cancel requests.
class TextEditor : public QTextEdit
{
    Q_OBJECT

public:
    // The view config is not owned and must outlive the editor.
    TextEditor(TextMessageEditorViewConfig* viewConfig, QWidget* parent);
    ~TextEditor() override;

    TextMessageEditorViewConfig* viewConfig() const { return m_viewConfig; }
    TextMessageEditorSpellChecker* spellChecker() const;
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker);
    void rehighlightSpelling();
    void setTextCompleter(TextCompleter* completer);
    UndoStack* undoStack() const { return m_undoStack; }

    bool isEmpty() const;
    bool hasSelection() const;
    QString selectedText() const;
    QString text() const;
    void setText(const QString& text);
    void insertText(const QString& text);
    void clear();
    void cut();
    void copy();
    void undo();
    void redo();
    bool isUndoAvailable() const;
    bool isRedoAvailable() const;
    void commitPendingInput();
    void insertEmoticon(const Emoticon* emoticon);
    void setUseSecondaryFont(bool use);
    // Commits pending input first.
    TextMessageEditorState saveState();
    void restoreState(const TextMessageEditorState& state);

    // Scrolls down, never up, until the cursor's line is shown.
    void ensureCursorLineVisible();
    // The spell checker's token under a viewport point, with its document
    // position; the null token when there is none.
    TextMessageEditorSpellChecker::Token spellingTokenAt(const QPoint& viewportPos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

signals:
    void messageTextChanged();
    void sendOrUpdateMessage(const QString& messageText);
    void sendFiles(const QStringList& filePathNames);
    void sendImage(const QImage& image);
    bool editLastTextMessageRequested();
    void cancelTextMessageEditingRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void applyViewConfig();
    void applyFont();
    void onContentsChange(int position, int charsRemoved, int charsAdded);
    void updateMessageText();
    // The pre-edit the editor shows, empty when none, with the document
    // position it stands at.
    QString shownPreedit(int* position = nullptr) const;
    // Plain text of the selection: paragraph and line breaks as "\n",
    // emoticons in the configured form.
    QString plainText(const QTextCursor& cursor) const;
    void onCompletion(int startPos, const QString& completedText);
    void onCursorPositionChanged();
    void trackDocumentLayout();
    void onDocumentSizeChanged(const QSizeF& size);
    int countLines() const;
    bool handleCompleterKey(QKeyEvent* event);

    TextMessageEditorViewConfig* m_viewConfig;
    SpellCheckHighlighter* m_spellCheckHighlighter = nullptr;
    QPointer<TextCompleter> m_textCompleter;
    UndoStack* m_undoStack = nullptr;
    QString m_messageText;
    QSizeF m_documentSize = QSizeF(-1, -1);
    int m_lineCount = 1;
    bool m_undoRecording = true;
    bool m_useSecondaryFont = false;
};

} // namespace text_message_editor_gui_impl
