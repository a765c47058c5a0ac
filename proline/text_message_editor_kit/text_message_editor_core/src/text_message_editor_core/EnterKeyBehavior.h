#pragma once

#include <QString>

// What the Enter key does in the message editor: send the message or start a
// new line, and what Ctrl+Enter and Shift+Enter do then. Stored in the
// settings as its number, 0 to 6; made from a stored number with fromInt.
class EnterKeyBehavior
{
public:
    enum Value : int
    {
        SendByEnterNewLineByCtrlEnterOrShiftEnter = 0,
        SendByEnterNewLineByCtrlEnter = 1,
        SendByEnterNewLineByShiftEnter = 2,
        NewLineByEnterSendByCtrlEnterOrShiftEnter = 3,
        NewLineByEnterSendByCtrlEnter = 4,
        NewLineByEnterSendByShiftEnter = 5,
        NewLineByEnterSendBySendButton = 6,
    };

    EnterKeyBehavior() = default;
    EnterKeyBehavior(Value value)
        : m_value(value)
    {
    }

    // The behaviour of the number; any other number is logged and gives 0.
    static EnterKeyBehavior fromInt(int value);

    QString name() const;
    int toInt() const { return m_value; }
    QString toString() const;

    friend bool operator==(const EnterKeyBehavior& a, const EnterKeyBehavior& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const EnterKeyBehavior& a, const EnterKeyBehavior& b) { return !(a == b); }

private:
    int m_value = SendByEnterNewLineByCtrlEnterOrShiftEnter;
};
