/*
 * Gives access to the display texts through static methods, so no instance is needed and callers
 * hold no phrase keys.
 */
#pragma once

#include <QString>

namespace text_message_editor_gui_impl {

// The message editor kit's texts in the current display language.
class TextMessageEditorPhrases
{
public:
    static const QString& cut();
    static const QString& copy();
    static const QString& paste();
    static const QString& undo();
    static const QString& redo();
    static const QString& selectAll();
    static const QString& addWordToUserDictionary();

    // Two opposite key schemes: Enter sends and Ctrl or Shift with it breaks the line, or the
    // other way round.
    static const QString& sendByEnter();
    static const QString& newLineByCtrlEnter();
    static const QString& newLineByShiftEnter();
    static const QString& newLineByEnter();
    static const QString& sendByCtrlEnter();
    static const QString& sendByShiftEnter();
};

} // namespace text_message_editor_gui_impl
