/*
 * Looks up the effect of a Return or Enter press in a table with one row for each configured
 * behaviour and one column for each combination of Ctrl and Shift. The two query methods test the
 * key before they call action(), which asserts it.
 */
#include "text_message_editor_gui/impl/EnterKeyBehaviorExecutor.h"

#include "text_message_editor_gui/TextMessageEditorViewConfig.h"
#include "qtaux_core/prime/Assertion.h"

#include <QKeyEvent>

namespace text_message_editor_gui_impl {

namespace enter_key_behavior_executor_cpp {

    // Qt reports the main key as Key_Return and the keypad's as Key_Enter; both are treated alike.
    bool isEnterKey(const QKeyEvent* keyEvent)
    {
        return keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
    }

    using Action = EnterKeyBehaviorExecutor::Action;
    constexpr Action S = EnterKeyBehaviorExecutor::Send;
    constexpr Action N = EnterKeyBehaviorExecutor::NewLine;
    constexpr Action U = EnterKeyBehaviorExecutor::Unhandled;

    // By behaviour, then Enter, Ctrl+Enter, Shift+Enter, Ctrl+Shift+Enter.
    constexpr Action outcomes[7][4] = {
        {S, N, N, N},
        {S, N, U, U},
        {S, U, N, U},
        {N, S, S, S},
        {N, S, U, U},
        {N, U, S, U},
        {N, U, U, U},
    };

} // namespace enter_key_behavior_executor_cpp

EnterKeyBehaviorExecutor::Action EnterKeyBehaviorExecutor::action(const QKeyEvent* keyEvent,
                                                                  TextMessageEditorViewConfig* viewConfig)
{
    using namespace enter_key_behavior_executor_cpp;
    OC_ASSERT(keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter);
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
    // Ctrl adds 1 and Shift adds 2, which matches the column order of the table, so both together
    // give 3. Other modifiers are ignored. With behaviour 4 and Ctrl held, row {N, S, U, U} and
    // column 1 give Send.
    const int column = (modifiers.testFlag(Qt::ControlModifier) ? 1 : 0) + (modifiers.testFlag(Qt::ShiftModifier) ? 2 : 0);
    const int behavior = viewConfig->enterKeyBehavior().toInt();
    // Keeps the index within the seven rows; an unknown behaviour leaves the key to the editor.
    if (behavior < 0 || behavior > 6) {
        return Unhandled;
    }
    return outcomes[behavior][column];
}

bool EnterKeyBehaviorExecutor::isSendKeyEvent(const QKeyEvent* keyEvent, TextMessageEditorViewConfig* viewConfig)
{
    // The key test must come first, since action() asserts an Enter key.
    return enter_key_behavior_executor_cpp::isEnterKey(keyEvent) && action(keyEvent, viewConfig) == Send;
}

bool EnterKeyBehaviorExecutor::isNewLineKeyEvent(const QKeyEvent* keyEvent, TextMessageEditorViewConfig* viewConfig)
{
    return enter_key_behavior_executor_cpp::isEnterKey(keyEvent) && action(keyEvent, viewConfig) == NewLine;
}

} // namespace text_message_editor_gui_impl
