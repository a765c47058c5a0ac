#pragma once

class QKeyEvent;
class TextMessageEditorViewConfig;

namespace text_message_editor_gui_impl {

// Decides for one Return or Enter press whether it sends the message, starts
// a new line or is left to the editor's own key handling, by the view
// config's Enter-key behaviour and the Ctrl and Shift keys held.
class EnterKeyBehaviorExecutor
{
public:
    enum Action
    {
        Send = 0,
        NewLine = 1,
        Unhandled = 2,
    };

    // The event must be a Return or Enter press.
    static Action action(const QKeyEvent* keyEvent, TextMessageEditorViewConfig* viewConfig);
    // False for every other key.
    static bool isSendKeyEvent(const QKeyEvent* keyEvent, TextMessageEditorViewConfig* viewConfig);
    static bool isNewLineKeyEvent(const QKeyEvent* keyEvent, TextMessageEditorViewConfig* viewConfig);
};

} // namespace text_message_editor_gui_impl
