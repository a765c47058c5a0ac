/*
 * Keeps the edited document, its undo history and the message text announced to listeners in step.
 * An edit reaches onContentsChange through the document's signal; it goes to the undo stack unless
 * m_undoRecording is off, and updateMessageText then emits messageTextChanged if the plain text
 * differs from m_messageText. Operations that replace the whole content block the editor's signals
 * while they work and announce the outcome at the end. An input method's pre-edit text is not part
 * of the document, so operations that need settled text call commitPendingInput first.
 */
#include "text_message_editor_gui/impl/TextEditor.h"

#include "emoticons_gui/EmoticonUtils.h"
#include "text_message_editor_gui/TextCompleter.h"
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"
#include "qtaux_widgets_base/common/MScrollBar.h"
#include "text_message_editor_gui/impl/SpellCheckHighlighter.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStackState.h"

#include "emoticons_core/Emoticon.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QInputMethod>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace text_message_editor_gui_impl {

TextEditor::TextEditor(TextMessageEditorViewConfig* viewConfig, QWidget* parent)
    : QTextEdit(parent)
    , m_viewConfig(viewConfig)
{
    m_undoStack = new UndoStack(this, viewConfig);

    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAcceptDrops(true);
    setAcceptRichText(false);
    // The history is kept by m_undoStack alone; with the document's own undo left on, there would
    // be two records of the same edits.
    document()->setUndoRedoEnabled(false);

    connect(viewConfig, &TextMessageEditorViewConfig::updated, this, &TextEditor::applyViewConfig);
    connect(document(), &QTextDocument::contentsChange, this, &TextEditor::onContentsChange);
    connect(document(), &QTextDocument::documentLayoutChanged, this, &TextEditor::trackDocumentLayout);
    connect(m_undoStack, &UndoStack::redoAvailable, this, &QTextEdit::redoAvailable);
    connect(m_undoStack, &UndoStack::undoAvailable, this, &QTextEdit::undoAvailable);
    connect(this, &QTextEdit::cursorPositionChanged, this, &TextEditor::onCursorPositionChanged);

    trackDocumentLayout();
    // The layout signal reports only later changes, so the size it already has is passed in by
    // hand.
    onDocumentSizeChanged(document()->documentLayout()->documentSize());
    applyViewConfig();
    registerEmoticonTextObject(document(), this);
    // Still null while the calls above run, although contentsChange is already connected;
    // onContentsChange therefore tests the pointer.
    m_spellCheckHighlighter = new SpellCheckHighlighter(document());
    connect(m_undoStack, &UndoStack::emoticonsSubstituted, m_spellCheckHighlighter,
            &SpellCheckHighlighter::rehighlightRange);
}

TextEditor::~TextEditor()
{
    if (m_textCompleter) {
        m_textCompleter->cancel();
    }
    // Cuts every connection from the stack, so that nothing it emits during teardown calls into a
    // partly destroyed editor.
    disconnect(m_undoStack, nullptr, nullptr, nullptr);
}

TextMessageEditorSpellChecker* TextEditor::spellChecker() const
{
    return m_spellCheckHighlighter->spellChecker();
}

void TextEditor::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    m_spellCheckHighlighter->setSpellChecker(spellChecker);
}

void TextEditor::rehighlightSpelling()
{
    m_spellCheckHighlighter->rehighlightAll();
}

void TextEditor::applyViewConfig()
{
    applyFont();
    const Qt::LayoutDirection direction = m_viewConfig->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (layoutDirection() != direction) {
        setLayoutDirection(direction);
    }
}

void TextEditor::applyFont()
{
    setFont(m_useSecondaryFont ? m_viewConfig->secondaryFont(this) : m_viewConfig->font(this));
}

void TextEditor::setUseSecondaryFont(bool use)
{
    if (use == m_useSecondaryFont) {
        return;
    }
    m_useSecondaryFont = use;
    applyFont();
}

void TextEditor::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    // Underlining changes only display formats, though the document reports
    // the paragraphs as replaced.
    if (m_spellCheckHighlighter && m_spellCheckHighlighter->isRehighlighting()) {
        return;
    }
    // Off while the undo stack itself edits the document, since its edits come back through this
    // slot and would be recorded as new steps.
    if (m_undoRecording) {
        // A click elsewhere makes the editor drop a pre-edit that the input
        // method did not commit: the composition is over.
        if (m_undoStack->isComposing() && shownPreedit().isEmpty()) {
            m_undoStack->abandonComposition();
        }
        m_undoStack->recordContentsChange(position, charsRemoved, charsAdded);
    }
    if (charsRemoved + charsAdded > 0) {
        updateMessageText();
    }
}

// The document also reports a change when only formats differ. If "hi" is reported as two
// characters removed and two added, the comparison finds the same text and nothing is emitted.
void TextEditor::updateMessageText()
{
    const QString messageText = text();
    if (messageText != m_messageText) {
        m_messageText = messageText;
        emit messageTextChanged();
    }
}

QString TextEditor::plainText(const QTextCursor& cursor) const
{
    QString text = m_viewConfig->useSymbolicEmoticons() ? toPlainTextWithSymbolicTexts(cursor)
                                                        : toPlainTextWithSymbolicEmoticons(cursor);
    // A line break made with the editor's own key is one for the reader too.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// Searches every paragraph, not just the cursor's, because a pre-edit can stay behind in one the
// cursor has left. The position is written only when something is found: a paragraph starting at
// 10 with its pre-edit at 3 gives 13.
QString TextEditor::shownPreedit(int* position) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout && !layout->preeditAreaText().isEmpty()) {
            if (position) {
                *position = block.position() + layout->preeditAreaPosition();
            }
            return layout->preeditAreaText();
        }
    }
    return QString();
}

QString TextEditor::text() const
{
    int preeditPosition = 0;
    const QString preedit = shownPreedit(&preeditPosition);
    if (!preedit.isEmpty()) {
        // The pre-edit goes into a copy, so the real document reports no change and the history
        // gains no step. It is inserted before the conversion to plain text because its position
        // counts document characters, where an emoticon object takes one place however long its
        // text is.
        QTextDocument copy;
        QTextCursor cursor(&copy);
        cursor.insertFragment(QTextDocumentFragment(document()));
        // characterCount includes the closing paragraph separator, so "abc" counts 4 and the last
        // valid cursor position is 3.
        cursor.setPosition(qBound(0, preeditPosition, copy.characterCount() - 1));
        cursor.insertText(preedit);
        cursor.select(QTextCursor::Document);
        return plainText(cursor);
    }
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    return plainText(cursor);
}

bool TextEditor::isEmpty() const
{
    return document()->isEmpty() && shownPreedit().isEmpty();
}

bool TextEditor::hasSelection() const
{
    return textCursor().hasSelection();
}

QString TextEditor::selectedText() const
{
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() ? plainText(cursor) : QString();
}

void TextEditor::insertText(const QString& text)
{
    commitPendingInput();
    // Taken after the commit, which can move the cursor. Empty text still has an effect when there
    // is a selection: it deletes it.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && text.isEmpty()) {
        return;
    }
    // The document reports the change when the edit block ends, and the undo stack records it in
    // that report; the flag must therefore stay set until after endEditBlock.
    m_undoStack->setTextInsertForced(true);
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    m_undoStack->setTextInsertForced(false);
    setTextCursor(cursor);
}

void TextEditor::setText(const QString& text)
{
    const bool hadSelection = hasSelection();
    {
        // Silences only the editor. The document's signals still arrive, so onContentsChange keeps
        // running.
        const QSignalBlocker blocker(this);
        {
            const QScopedValueRollback<bool> recording(m_undoRecording, false);
            commitPendingInput();
            QTextEdit::clear();
            m_undoStack->reset();
        }
        // Recording is on again here so that the undo stack learns of the loaded text;
        // clearHistory then keeps the load from being a step to undo.
        if (!text.isEmpty()) {
            QTextCursor cursor(document());
            cursor.insertText(text);
            setTextCursor(cursor);
            ensureCursorLineVisible();
            m_undoStack->clearHistory();
        }
        // Read back from the document, as emoticon conversion and line breaks can make it differ
        // from the argument.
        m_messageText = this->text();
    }
    if (hadSelection) {
        emit selectionChanged();
    }
    emit messageTextChanged();
    emit redoAvailable(false);
    emit undoAvailable(false);
}

void TextEditor::clear()
{
    setText(QString());
}

void TextEditor::copy()
{
    // Without a selection the clipboard keeps what was copied elsewhere.
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        return;
    }
    QGuiApplication::clipboard()->setText(plainText(cursor));
}

void TextEditor::cut()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        return;
    }
    copy();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void TextEditor::undo()
{
    // Undoing under an open pre-edit would leave it over a text it was not
    // made for: the pre-edit is committed first, as a step of its own.
    commitPendingInput();
    const QScopedValueRollback<bool> recording(m_undoRecording, false);
    m_undoStack->undo();
}

void TextEditor::redo()
{
    commitPendingInput();
    const QScopedValueRollback<bool> recording(m_undoRecording, false);
    m_undoStack->redo();
}

bool TextEditor::isUndoAvailable() const
{
    return m_undoStack->isUndoAvailable();
}

bool TextEditor::isRedoAvailable() const
{
    return m_undoStack->isRedoAvailable();
}

void TextEditor::commitPendingInput()
{
    // Only a pre-edit the editor still shows is pending: one it dropped is
    // gone for the operator, whatever the history remembers.
    if (!shownPreedit().isEmpty()) {
        QGuiApplication::inputMethod()->commit();
    }
    QGuiApplication::inputMethod()->reset();
    const QString preedit = shownPreedit();
    if (!preedit.isEmpty()) {
        // No input method took the composition in: it is committed as shown.
        QInputMethodEvent commit;
        // The event's pre-edit string is empty, so it inserts the text and clears the pre-edit
        // too: with "ni" shown, "ni" becomes document text and nothing stays pending. Going
        // through inputMethodEvent also lets the undo stack record it.
        commit.setCommitString(preedit);
        inputMethodEvent(&commit);
    } else if (m_undoStack->isComposing()) {
        m_undoStack->abandonComposition();
    }
    if (m_textCompleter) {
        m_textCompleter->cancel();
    }
}

// The emoticon must not be null. It goes in as ordinary text, replacing a selection. In symbolic
// mode the first symbolic text is used; an emoticon without one is logged and nothing is inserted.
void TextEditor::insertEmoticon(const Emoticon* emoticon)
{
    if (!m_viewConfig->useSymbolicEmoticons()) {
        insertText(emoticon->codePoints());
    } else if (!emoticon->symbolicTexts().isEmpty()) {
        insertText(emoticon->symbolicTexts().first());
    } else {
        qCritical() << "Attempting to add symbolic emoticon without symbolic representation";
    }
}

TextMessageEditorState TextEditor::saveState()
{
    // A composition still open is part of what the operator sees.
    commitPendingInput();
    // Only start and end are kept, not which of them the cursor stood at; restoreState puts the
    // cursor at the end.
    const QTextCursor cursor = textCursor();
    return TextMessageEditorState(std::make_shared<const TextMessageEditorState::Data>(
        m_undoStack->saveState(), IndexRange(cursor.selectionStart(), cursor.selectionEnd()), m_useSecondaryFont));
}

void TextEditor::restoreState(const TextMessageEditorState& state)
{
    const bool hadSelection = hasSelection();
    {
        const QSignalBlocker blocker(this);
        const QScopedValueRollback<bool> recording(m_undoRecording, false);
        commitPendingInput();
        QTextEdit::clear();
        if (const TextMessageEditorState::Data* data = state.data()) {
            setUseSecondaryFont(data->useSecondaryFont);
            // This brings back the text as well as the history, so the selection can be set only
            // afterwards.
            m_undoStack->restoreState(*data->undoStackState);
            QTextCursor cursor(document());
            const int last = document()->characterCount() - 1;
            // Bounded in case the text is shorter than the selection expects: 4 to 9 in a text of
            // 6 characters becomes 4 to 6.
            cursor.setPosition(qBound(0, int(data->selection.startIndex()), last));
            cursor.setPosition(qBound(0, int(data->selection.endIndex()), last), QTextCursor::KeepAnchor);
            setTextCursor(cursor);
        } else {
            setUseSecondaryFont(false);
            m_undoStack->reset();
        }
        m_messageText = text();
    }
    if (hadSelection || hasSelection()) {
        emit selectionChanged();
    }
    emit messageTextChanged();
    emit undoAvailable(isUndoAvailable());
    emit redoAvailable(isRedoAvailable());
}

} // namespace text_message_editor_gui_impl
