/*
 * Turns a stored number into an Enter-key behaviour and a behaviour into readable text. Both
 * directions expect 0 to 6 and log a critical message for anything else, but then go on with a
 * usable result instead of failing.
 */
#include "text_message_editor_core/EnterKeyBehavior.h"

#include <QDebug>

EnterKeyBehavior EnterKeyBehavior::fromInt(int value)
{
    // The bounds are the first and last enumerators, so a behaviour added after 6 must also move
    // the upper one.
    if (value < SendByEnterNewLineByCtrlEnterOrShiftEnter || value > NewLineByEnterSendBySendButton) {
        qCritical() << "Unexpected value:" << value;
        return EnterKeyBehavior();
    }
    return EnterKeyBehavior(static_cast<Value>(value));
}

QString EnterKeyBehavior::name() const
{
    switch (m_value) {
    case SendByEnterNewLineByCtrlEnterOrShiftEnter:
        return QStringLiteral("SendByEnterNewLineByCtrlEnterOrShiftEnter");
    case SendByEnterNewLineByCtrlEnter:
        return QStringLiteral("SendByEnterNewLineByCtrlEnter");
    case SendByEnterNewLineByShiftEnter:
        return QStringLiteral("SendByEnterNewLineByShiftEnter");
    case NewLineByEnterSendByCtrlEnterOrShiftEnter:
        return QStringLiteral("NewLineByEnterSendByCtrlEnterOrShiftEnter");
    case NewLineByEnterSendByCtrlEnter:
        return QStringLiteral("NewLineByEnterSendByCtrlEnter");
    case NewLineByEnterSendByShiftEnter:
        return QStringLiteral("NewLineByEnterSendByShiftEnter");
    case NewLineByEnterSendBySendButton:
        return QStringLiteral("NewLineByEnterSendBySendButton");
    }
    // Reached when the Value constructor was given a number cast from outside the enum: 7 comes
    // out as "7".
    qCritical() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}

QString EnterKeyBehavior::toString() const
{
    return QStringLiteral("EnterKeyBehavior[m_value=%1]").arg(name());
}
