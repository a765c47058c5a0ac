/*
 * Holds a saved history by taking over the command pointers it is given.
 */
#include "text_message_editor_gui/impl/undo_stack/UndoStackState.h"

#include "text_message_editor_gui/impl/undo_stack/UndoCommandBase.h"

namespace text_message_editor_gui_impl {

UndoStackState::UndoStackState(const TextWithObjects& content, const QList<UndoCommandBase*>& commands, int index)
    : content(content)
    , commands(commands)
    , index(index)
{
}

UndoStackState::~UndoStackState()
{
    // restoreState() clones these, so a restored stack keeps its own.
    qDeleteAll(commands);
}

} // namespace text_message_editor_gui_impl
