/*
 * Separates what a host sees, the TextMessageEditor interface, from the TextEditor that does the
 * editing. The overrides add no editing state of their own; the single field is the pointer to the
 * child they call.
 */
#pragma once

#include "text_message_editor_gui/TextMessageEditor.h"

namespace text_message_editor_gui_impl {

// A forward declaration is enough, since the header only stores and returns a pointer.
class TextEditor;

// The frame TextMessageEditor::create makes: it holds the text editor,
// forwards the public operations and signals, and carries the text
// editor's wish for a height to the host's layout.
class TextMessageEditorImpl : public TextMessageEditor
{
    Q_OBJECT

public:
    // The view config goes on to the text editor; the frame keeps no pointer to it.
    TextMessageEditorImpl(TextMessageEditorViewConfig* viewConfig, QWidget* parent);
    ~TextMessageEditorImpl() override;

    // The frame keeps ownership, so the pointer must not be deleted by the caller or used after
    // the frame is gone.
    TextEditor* textEditor() const { return m_textEditor; }

    bool event(QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool isEmpty() const override;
    void cut() override;
    void copy() override;
    void insertFromMimeData(const QMimeData* source) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    bool hasSelection() const override;
    QString selectedText() const override;
    void selectAll() override;
    QString text() const override;
    void setText(const QString& text) override;
    void insertText(const QString& text) override;
    void clear() override;
    bool isRedoAvailable() const override;
    void redo() override;
    bool isUndoAvailable() const override;
    void undo() override;
    void commitPendingInput() override;
    void insertEmoticon(const Emoticon* emoticon) override;
    void setPlaceholderText(const QString& text) override;
    void setUseSecondaryFont(bool use) override;
    TextMessageEditorState saveState() override;
    void restoreState(const TextMessageEditorState& state) override;
    void setSpellChecker(TextMessageEditorSpellChecker* spellChecker) override;
    void setTextCompleter(TextCompleter* completer) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Set once in the constructor, before the signals are connected, and deleted in the
    // destructor; the forwarding methods use it without a null check.
    TextEditor* m_textEditor;
};

} // namespace text_message_editor_gui_impl
