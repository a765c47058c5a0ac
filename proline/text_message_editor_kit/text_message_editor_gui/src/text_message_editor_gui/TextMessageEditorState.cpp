/*
 * Constructs the saved editor state: the data block takes over the undo state, and copies of the
 * state object then share that block.
 */
#include "text_message_editor_gui/TextMessageEditorState.h"

#include "text_message_editor_gui/impl/undo_stack/UndoStackState.h"

TextMessageEditorState::Data::Data(std::unique_ptr<text_message_editor_gui_impl::UndoStackState> undoStackState,
                                   const IndexRange& selection, bool useSecondaryFont)
    : undoStackState(std::move(undoStackState))
    , selection(selection)
    , useSecondaryFont(useSecondaryFont)
{
}

// Defined here, where UndoStackState is a complete type, because unique_ptr cannot delete one that
// is only forward-declared.
TextMessageEditorState::Data::~Data() = default;

TextMessageEditorState::TextMessageEditorState(std::shared_ptr<const Data> data)
    : m_data(std::move(data))
{
}
