#pragma once

#include <QString>

// The model's value for the severity of an entry of the display-event list.
class DisplayEventSeverity
{
public:
    enum Value
    {
        Warn = 0,
        Info = 1
    };

    constexpr DisplayEventSeverity(int value = 0)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    // The fixed name of the value; an unknown value is logged and named by
    // its number.
    QString name() const;

    QString toString() const;

    // The value for number; an unknown number is logged and gives the fallback.
    static DisplayEventSeverity fromInt(int number);

    constexpr bool operator==(const DisplayEventSeverity& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const DisplayEventSeverity& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
