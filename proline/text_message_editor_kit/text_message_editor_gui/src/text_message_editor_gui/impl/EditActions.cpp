/*
 * Implements the six edit actions on one shared base. The base watches the editor through an event
 * filter and passes a trigger on to the subclass's act(), while adjust() combines the editor's
 * enabled state with the subclass's canAct(). Subclasses whose answer can change connect adjust()
 * to the signal that announces it. Each subclass constructor ends with a call of adjust() to set
 * the first state.
 */
#include "text_message_editor_gui/impl/EditActions.h"

#include "qtaux_glyphs/Glyphs.h"
#include "text_message_editor_gui/TextMessageEditor.h"
#include "text_message_editor_gui/impl/TextMessageEditorPhrases.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

namespace text_message_editor_gui_impl {

AbstractAction::AbstractAction(const QString& text, TextMessageEditor* editor, QObject* parent)
    : MAction(text, parent)
    , m_textMessageEditor(editor)
{
    if (editor) {
        editor->installEventFilter(this);
        // The guard would hold the editor until its last base is gone, while
        // the editor still sends events and signals: let go at once.
        connect(editor, &QObject::destroyed, this, [this] { m_textMessageEditor.clear(); });
    }
    // The first adjust() is left to the subclass constructors: canAct() is still pure virtual
    // while this constructor runs.
    connect(this, &QAction::triggered, this, &AbstractAction::onTriggered);
}

// Qt reports a change of a widget's enabled state as an event, not as a signal, hence the filter.
// The event is only observed here; the base class decides whether it goes on to the editor.
bool AbstractAction::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && watched == m_textMessageEditor) {
        adjust();
    }
    return MAction::eventFilter(watched, event);
}

void AbstractAction::adjust()
{
    // Without an editor the action keeps the enabled state it had last.
    if (!m_textMessageEditor) {
        return;
    }
    const bool enabled = m_textMessageEditor->isEnabled();
    // canAct() is asked only while the editor is enabled; a disabled editor disables the action
    // whatever its selection or undo history.
    setEnabled(enabled && canAct(m_textMessageEditor));
}

void AbstractAction::setStandardKey(QKeySequence::StandardKey key)
{
    // A platform may bind several sequences to a standard key or none. value(0) takes the first,
    // or an empty sequence that leaves the action without a shortcut.
    setShortcut(QKeySequence::keyBindings(key).value(0));
    setShortcutContext(Qt::WidgetShortcut);
}

void AbstractAction::onTriggered()
{
    // The action can outlive the editor, so a late trigger must end here and not reach act(),
    // which uses the pointer unchecked.
    if (m_textMessageEditor) {
        act(m_textMessageEditor);
    }
}

CutAction::CutAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(TextMessageEditorPhrases::cut(), editor, parent)
{
    setStandardKey(QKeySequence::Cut);
    setIcon(Glyphs::cut());
    if (editor) {
        // The signal only prompts adjust(), which asks the editor again through canAct(); nothing
        // is remembered between two changes of the selection.
        connect(editor, &TextMessageEditor::selectionChanged, this, &AbstractAction::adjust);
    }
    adjust();
}

bool CutAction::canAct(TextMessageEditor* editor) const
{
    return editor->hasSelection();
}

void CutAction::act(TextMessageEditor* editor)
{
    editor->cut();
    // Moves the keyboard focus to the editor, so that typing goes on there after the action.
    editor->setFocus();
}

CopyAction::CopyAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(TextMessageEditorPhrases::copy(), editor, parent)
{
    setStandardKey(QKeySequence::Copy);
    setIcon(Glyphs::copyText());
    if (editor) {
        connect(editor, &TextMessageEditor::selectionChanged, this, &AbstractAction::adjust);
    }
    adjust();
}

bool CopyAction::canAct(TextMessageEditor* editor) const
{
    return editor->hasSelection();
}

void CopyAction::act(TextMessageEditor* editor)
{
    editor->copy();
    editor->setFocus();
}

PasteAction::PasteAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(TextMessageEditorPhrases::paste(), editor, parent)
{
    setStandardKey(QKeySequence::Paste);
    setIcon(Glyphs::paste());
    // The clipboard belongs to the application and not to the editor, so this connection needs no
    // null check; adjust() itself stops when there is no editor.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &AbstractAction::adjust);
    adjust();
}

bool PasteAction::canAct(TextMessageEditor* editor) const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Having data is not enough: the editor decides whether it can insert this kind. The null test
    // must come first.
    return data && editor->canInsertFromMimeData(data);
}

void PasteAction::act(TextMessageEditor* editor)
{
    // The clipboard is read afresh, since its contents may have changed since canAct() looked at
    // them.
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
        editor->insertFromMimeData(data);
    }
}

UndoAction::UndoAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(TextMessageEditorPhrases::undo(), editor, parent)
{
    setStandardKey(QKeySequence::Undo);
    setIcon(Glyphs::undo());
    if (editor) {
        // adjust() takes no arguments, so whatever the signal carries is dropped and canAct()
        // reads the current state from the editor. The redo action works the same way.
        connect(editor, &TextMessageEditor::undoAvailable, this, &AbstractAction::adjust);
    }
    adjust();
}

bool UndoAction::canAct(TextMessageEditor* editor) const
{
    return editor->isUndoAvailable();
}

void UndoAction::act(TextMessageEditor* editor)
{
    editor->undo();
    editor->setFocus();
}

RedoAction::RedoAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(TextMessageEditorPhrases::redo(), editor, parent)
{
    setStandardKey(QKeySequence::Redo);
    setIcon(Glyphs::redo());
    if (editor) {
        connect(editor, &TextMessageEditor::redoAvailable, this, &AbstractAction::adjust);
    }
    adjust();
}

bool RedoAction::canAct(TextMessageEditor* editor) const
{
    return editor->isRedoAvailable();
}

void RedoAction::act(TextMessageEditor* editor)
{
    editor->redo();
    editor->setFocus();
}

SelectAllAction::SelectAllAction(TextMessageEditor* editor, QObject* parent)
    : AbstractAction(TextMessageEditorPhrases::selectAll(), editor, parent)
{
    setStandardKey(QKeySequence::SelectAll);
    setIcon(Glyphs::selectAll());
    // No signal is connected because canAct() is constantly true; only the editor's enabled state
    // counts, and the base watches that.
    adjust();
}

bool SelectAllAction::canAct(TextMessageEditor*) const
{
    return true;
}

void SelectAllAction::act(TextMessageEditor* editor)
{
    editor->selectAll();
    editor->setFocus();
}

// The constructors do the whole set-up of text, shortcut, icon and connections, so the caller only
// has to place the action.
MAction* createEditAction(TextMessageEditor* editor, EditActionType type, QObject* parent)
{
    switch (type) {
    case EditActionType::Cut:
        return new CutAction(editor, parent);
    case EditActionType::Copy:
        return new CopyAction(editor, parent);
    case EditActionType::Paste:
        return new PasteAction(editor, parent);
    case EditActionType::Undo:
        return new UndoAction(editor, parent);
    case EditActionType::Redo:
        return new RedoAction(editor, parent);
    case EditActionType::SelectAll:
        return new SelectAllAction(editor, parent);
    }
    return nullptr;
}

} // namespace text_message_editor_gui_impl
