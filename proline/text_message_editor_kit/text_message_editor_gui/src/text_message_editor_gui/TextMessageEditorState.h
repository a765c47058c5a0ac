#pragma once

#include "qtaux_core/prime/IndexRange.h"

#include <memory>

namespace text_message_editor_gui_impl {
class UndoStackState;
}

// A message editor's saved state: its text with the undo history, the
// selection and the secondary-font switch. Immutable; copies share the data,
// which lives as long as its last copy (also after the editor is gone). A
// default-made state is null: nothing saved.
class TextMessageEditorState
{
public:
    struct Data
    {
        Data(std::unique_ptr<text_message_editor_gui_impl::UndoStackState> undoStackState, const IndexRange& selection,
             bool useSecondaryFont);
        ~Data();

        const std::unique_ptr<const text_message_editor_gui_impl::UndoStackState> undoStackState;
        const IndexRange selection;
        const bool useSecondaryFont;
    };

    TextMessageEditorState() = default;
    explicit TextMessageEditorState(std::shared_ptr<const Data> data);

    bool isNull() const { return !m_data; }
    // Not null only for a state that is not null.
    const Data* data() const { return m_data.get(); }

private:
    std::shared_ptr<const Data> m_data;
};
