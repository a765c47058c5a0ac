#pragma once

// The edit actions TextMessageEditor::createAction makes.
enum class EditActionType : int
{
    Cut = 0,
    Copy = 1,
    Paste = 2,
    Undo = 3,
    Redo = 4,
    SelectAll = 5,
};
