/*
 * Puts a TextEditor child inside a frame widget: editing calls go straight down to the child, and
 * the child's signals come back up as the frame's own. No QLayout is installed here, so the frame
 * passes sizes on by hand. A changed size hint of the child arrives as a LayoutRequest and goes to
 * the host through updateGeometry(); the host then reads sizeHint() and resizes the frame, and
 * resizeEvent() passes the new size down to the child.
 */
#include "text_message_editor_gui/impl/TextMessageEditorImpl.h"

#include "text_message_editor_gui/impl/TextEditor.h"

#include <QEvent>

namespace text_message_editor_gui_impl {

TextMessageEditorImpl::TextMessageEditorImpl(TextMessageEditorViewConfig* viewConfig, QWidget* parent)
    : TextMessageEditor(parent)
    , m_textEditor(new TextEditor(viewConfig, this))
{
    // Focus given to the frame lands in the text editor, so a host can call setFocus() on the
    // frame without knowing about the child.
    setFocusProxy(m_textEditor);
    m_textEditor->move(0, 0);
    connect(m_textEditor, &TextEditor::sendOrUpdateMessage, this, &TextMessageEditor::sendOrUpdateMessage);
    connect(m_textEditor, &TextEditor::sendFiles, this, &TextMessageEditor::sendFiles);
    connect(m_textEditor, &TextEditor::sendImage, this, &TextMessageEditor::sendImage);
    // The lambda hands whatever the outer signal returns back to the inner emission.
    connect(m_textEditor, &TextEditor::editLastTextMessageRequested, this,
            [this] { return emit editLastTextMessageRequested(); });
    connect(m_textEditor, &TextEditor::cancelTextMessageEditingRequested, this,
            &TextMessageEditor::cancelTextMessageEditingRequested);
    // The outer textChanged is fed by TextEditor's own messageTextChanged, not by
    // QTextEdit::textChanged.
    connect(m_textEditor, &TextEditor::messageTextChanged, this, &TextMessageEditor::textChanged);
    connect(m_textEditor, &QTextEdit::selectionChanged, this, &TextMessageEditor::selectionChanged);
    connect(m_textEditor, &QTextEdit::redoAvailable, this, &TextMessageEditor::redoAvailable);
    connect(m_textEditor, &QTextEdit::undoAvailable, this, &TextMessageEditor::undoAvailable);
}

TextMessageEditorImpl::~TextMessageEditorImpl()
{
    // Deleting the child here destroys it while the frame is still a complete
    // TextMessageEditorImpl; left to ~QWidget, it would outlive this part of the object. A deleted
    // child leaves its parent's child list, so it is not deleted twice.
    delete m_textEditor;
}

bool TextMessageEditorImpl::event(QEvent* event)
{
    switch (event->type()) {
    // Qt posts this to a parent without a layout when a child calls updateGeometry(). If the child
    // is 40 pixels high and now wants 60, the sizes differ and the request goes on to the host's
    // layout; if they are equal, nothing needs to move.
    case QEvent::LayoutRequest:
        event->accept();
        if (m_textEditor->size() != m_textEditor->sizeHint()) {
            updateGeometry();
        }
        return true;
    case QEvent::ContentsRectChange:
        // Changed margins move the top left corner of the contents as well as their size, so
        // position and size are both set here.
        m_textEditor->setGeometry(contentsRect());
        return true;
    default:
        return TextMessageEditor::event(event);
    }
}

QSize TextMessageEditorImpl::sizeHint() const
{
    // The hint covers the frame's margins too: a child hint of 200x30 with margins of 4 on each
    // side gives 208x38. resizeEvent() takes the same margins off again through contentsRect().
    const QMargins margins = contentsMargins();
    return m_textEditor->sizeHint().grownBy(margins);
}

QSize TextMessageEditorImpl::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return m_textEditor->minimumSizeHint().grownBy(margins);
}

void TextMessageEditorImpl::resizeEvent(QResizeEvent* event)
{
    TextMessageEditor::resizeEvent(event);
    // Only the size is set, because a resize of the frame leaves the top left corner of its
    // contents where it was.
    m_textEditor->resize(contentsRect().size());
}

bool TextMessageEditorImpl::isEmpty() const
{
    return m_textEditor->isEmpty();
}

void TextMessageEditorImpl::cut()
{
    m_textEditor->cut();
}

void TextMessageEditorImpl::copy()
{
    m_textEditor->copy();
}

void TextMessageEditorImpl::insertFromMimeData(const QMimeData* source)
{
    // Data the text editor can't take is dropped without a message, but the focus moves to the
    // editor in either case.
    if (m_textEditor->canInsertFromMimeData(source)) {
        m_textEditor->insertFromMimeData(source);
    }
    m_textEditor->setFocus();
}

bool TextMessageEditorImpl::canInsertFromMimeData(const QMimeData* source) const
{
    return m_textEditor->canInsertFromMimeData(source);
}

bool TextMessageEditorImpl::hasSelection() const
{
    return m_textEditor->hasSelection();
}

QString TextMessageEditorImpl::selectedText() const
{
    return m_textEditor->selectedText();
}

void TextMessageEditorImpl::selectAll()
{
    m_textEditor->selectAll();
}

QString TextMessageEditorImpl::text() const
{
    return m_textEditor->text();
}

void TextMessageEditorImpl::setText(const QString& text)
{
    m_textEditor->setText(text);
}

void TextMessageEditorImpl::insertText(const QString& text)
{
    m_textEditor->insertText(text);
}

void TextMessageEditorImpl::clear()
{
    m_textEditor->clear();
}

bool TextMessageEditorImpl::isRedoAvailable() const
{
    return m_textEditor->isRedoAvailable();
}

void TextMessageEditorImpl::redo()
{
    m_textEditor->redo();
}

bool TextMessageEditorImpl::isUndoAvailable() const
{
    return m_textEditor->isUndoAvailable();
}

void TextMessageEditorImpl::undo()
{
    m_textEditor->undo();
}

void TextMessageEditorImpl::commitPendingInput()
{
    m_textEditor->commitPendingInput();
}

void TextMessageEditorImpl::insertEmoticon(const Emoticon* emoticon)
{
    m_textEditor->insertEmoticon(emoticon);
}

void TextMessageEditorImpl::setPlaceholderText(const QString& text)
{
    m_textEditor->setPlaceholderText(text);
}

void TextMessageEditorImpl::setUseSecondaryFont(bool use)
{
    m_textEditor->setUseSecondaryFont(use);
}

TextMessageEditorState TextMessageEditorImpl::saveState()
{
    return m_textEditor->saveState();
}

void TextMessageEditorImpl::restoreState(const TextMessageEditorState& state)
{
    m_textEditor->restoreState(state);
}

void TextMessageEditorImpl::setSpellChecker(TextMessageEditorSpellChecker* spellChecker)
{
    m_textEditor->setSpellChecker(spellChecker);
}

void TextMessageEditorImpl::setTextCompleter(TextCompleter* completer)
{
    m_textEditor->setTextCompleter(completer);
}

} // namespace text_message_editor_gui_impl
