#pragma once

#include <QString>

// The model's value for an operator's presence, the operator's own or a
// colleague's; the server sends it as a number.
class OperatorPresenceStatus
{
public:
    enum Value
    {
        Online = 1,
        Offline = 2,
        Away = 3
    };

    constexpr OperatorPresenceStatus(int value = 0)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    // The fixed name of the value; an unknown value is logged and named by
    // its number.
    QString name() const;

    // The translated text of the value for the current display language.
    QString displayName() const;

    QString toString() const;

    // The value for number; an unknown number is logged and gives the fallback.
    static OperatorPresenceStatus fromInt(int number);

    constexpr bool operator==(const OperatorPresenceStatus& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const OperatorPresenceStatus& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
