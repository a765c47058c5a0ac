/*
 * Keeps callers apart from the implementation: they see the abstract TextMessageEditor, while the
 * two static methods here create the real editor and its actions. The caller gets the new editor
 * as a plain pointer.
 */
#include "text_message_editor_gui/TextMessageEditor.h"

#include "text_message_editor_gui/impl/EditActions.h"
#include "text_message_editor_gui/impl/TextMessageEditorImpl.h"

TextMessageEditor::TextMessageEditor(QWidget* parent)
    : QFrame(parent)
{
}

TextMessageEditor* TextMessageEditor::create(TextMessageEditorViewConfig* viewConfig, QWidget* parent)
{
    return new text_message_editor_gui_impl::TextMessageEditorImpl(viewConfig, parent);
}

QAction* TextMessageEditor::createAction(TextMessageEditor* editor, EditActionType type, QObject* parent)
{
    return text_message_editor_gui_impl::createEditAction(editor, type, parent);
}
