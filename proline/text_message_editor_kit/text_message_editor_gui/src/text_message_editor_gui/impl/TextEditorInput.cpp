/*
 * Turns key presses, input method events, pasted or dropped data and context menu requests into
 * edits or signals. Keys are tried in a fixed order and the first match ends the handling; the
 * base class gets only what is left. Input method events are passed to the undo stack whole
 * instead of being recorded through onContentsChange. A completer follows the cursor through
 * onCursorPositionChanged and hands its result back through onCompletion.
 */
#include "text_message_editor_gui/impl/TextEditor.h"

#include "text_message_editor_gui/TextCompleter.h"
#include "text_message_editor_gui/TextMessageEditorViewConfig.h"
#include "text_message_editor_gui/impl/ContextMenu.h"
#include "text_message_editor_gui/impl/EnterKeyBehaviorExecutor.h"
#include "text_message_editor_gui/impl/MimeDataFiles.h"
#include "text_message_editor_gui/impl/undo_stack/UndoStack.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextLayout>

namespace text_message_editor_gui_impl {

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    // These shortcuts are taken before the base class sees them, as its versions would bypass the
    // editor's own history and plain text conversion.
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redo();
        return;
    }
    // Tried before the send and cancel keys: with a completion active, Return accepts it instead
    // of sending, and Escape closes it instead of cancelling the edit.
    if (handleCompleterKey(event)) {
        return;
    }
    if (EnterKeyBehaviorExecutor::isSendKeyEvent(event, m_viewConfig)) {
        commitPendingInput();
        emit sendOrUpdateMessage(text());
        return;
    }
    if (EnterKeyBehaviorExecutor::isNewLineKeyEvent(event, m_viewConfig)) {
        QTextCursor cursor = textCursor();
        cursor.insertText(QStringLiteral("\n"));
        setTextCursor(cursor);
        ensureCursorLineVisible();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        emit cancelTextMessageEditingRequested();
        return;
    }
    // With text in the editor, Up falls through to the base class and moves the cursor.
    if (event->key() == Qt::Key_Up && isEmpty()) {
        emit editLastTextMessageRequested();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool TextEditor::handleCompleterKey(QKeyEvent* event)
{
    if (!m_textCompleter || !m_textCompleter->isActive()) {
        return false;
    }
    // Modifiers are not looked at, so Shift+Return accepts too. Keys not listed return false and
    // edit the text as usual.
    switch (event->key()) {
    case Qt::Key_Escape:
        m_textCompleter->cancel();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_textCompleter->accept();
        return true;
    case Qt::Key_Down:
        m_textCompleter->selectNext();
        return true;
    case Qt::Key_Up:
        m_textCompleter->selectPrevious();
        return true;
    default:
        return false;
    }
}

void TextEditor::inputMethodEvent(QInputMethodEvent* event)
{
    {
        const QScopedValueRollback<bool> recording(m_undoRecording, false);
        const QTextBlock preeditBlock = textCursor().block();
        m_undoStack->beginInputMethodComposition();
        QTextEdit::inputMethodEvent(event);
        // A commit string with a line break moves the cursor to a new
        // paragraph, and the base editor clears the pre-edit there only: the
        // paragraph that showed it would go on showing it.
        if (event->preeditString().isEmpty() && preeditBlock.isValid() && preeditBlock.layout()
            && !preeditBlock.layout()->preeditAreaText().isEmpty()) {
            preeditBlock.layout()->setPreeditArea(-1, QString());
        }
        m_undoStack->recordInputMethodEvent(event);
    }
    // A pre-edit counts as message text, and the reports during the event came before a leftover
    // one was cleared, so the text is compared once more.
    updateMessageText();
}

void TextEditor::setTextCompleter(TextCompleter* completer)
{
    if (m_textCompleter) {
        disconnect(m_textCompleter, nullptr, this, nullptr);
        m_textCompleter = nullptr;
    }
    if (completer) {
        m_textCompleter = completer;
        connect(completer, &TextCompleter::complete, this, &TextEditor::onCompletion);
    }
}

void TextEditor::onCompletion(int startPos, const QString& completedText)
{
    QTextCursor cursor = textCursor();
    // Replaces everything from startPos to the end of the selection: with "hel" at 0 to 3,
    // startPos 0 and "hello" leave the cursor at 5.
    cursor.setPosition(cursor.selectionEnd());
    cursor.setPosition(startPos, QTextCursor::KeepAnchor);
    cursor.insertText(completedText);
    setTextCursor(cursor);
}

void TextEditor::onCursorPositionChanged()
{
    if (!m_textCompleter) {
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    m_textCompleter->updateCompletion(this, cursorRect(cursor), document(), cursor.position());
}

bool TextEditor::canInsertFromMimeData(const QMimeData* source) const
{
    // Files decide alone: when file drop is off, data with local files is refused even if it also
    // carries text. insertFromMimeData tests in the same order.
    if (hasLocalFiles(source)) {
        return m_viewConfig->isFileDropEnabled();
    }
    if (QTextEdit::canInsertFromMimeData(source)) {
        return true;
    }
    return source->hasImage() && m_viewConfig->isFileDropEnabled();
}

void TextEditor::insertFromMimeData(const QMimeData* source)
{
    commitPendingInput();
    if (hasLocalFiles(source)) {
        if (m_viewConfig->isFileDropEnabled()) {
            // The limit holds for each URL, so two folders can give up to 100 paths.
            const QStringList paths = localFilePaths(source, 50);
            if (!paths.isEmpty()) {
                emit sendFiles(paths);
            }
        }
        return;
    }
    // Text wins over an image when the data has both.
    if (QTextEdit::canInsertFromMimeData(source)) {
        insertText(source->text());
        return;
    }
    if (source->hasImage() && m_viewConfig->isFileDropEnabled()) {
        emit sendImage(qvariant_cast<QImage>(source->imageData()));
    }
}

void TextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    ContextMenu::popup(spellingTokenAt(event->pos()), this, event->globalPos());
}

} // namespace text_message_editor_gui_impl
