#pragma once

#include "text_message_editor_gui/impl/undo_stack/TextWithObjects.h"

#include <QList>

namespace text_message_editor_gui_impl {

class UndoCommandBase;

// A saved undo history: the content copy, deep copies of the commands and
// the number of commands in effect. Owns its commands.
class UndoStackState
{
public:
    UndoStackState(const TextWithObjects& content, const QList<UndoCommandBase*>& commands, int index);
    ~UndoStackState();
    UndoStackState(const UndoStackState&) = delete;
    UndoStackState& operator=(const UndoStackState&) = delete;

    const TextWithObjects content;
    const QList<UndoCommandBase*> commands;
    const int index;
};

} // namespace text_message_editor_gui_impl
