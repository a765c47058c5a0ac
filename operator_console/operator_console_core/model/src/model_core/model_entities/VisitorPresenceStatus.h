#pragma once

#include <QString>

// The model's value for whether a visitor is on the company's web site; the
// server sends it as a number.
class VisitorPresenceStatus
{
public:
    enum Value
    {
        OnSite = 1,
        OffSite = 2
    };

    constexpr VisitorPresenceStatus(int value = 0)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    // The fixed name of the value; an unknown value is logged and named by
    // its number.
    QString name() const;

    QString toString() const;

    // The value for number; an unknown number is logged and gives the fallback.
    static VisitorPresenceStatus fromInt(int number);

    constexpr bool operator==(const VisitorPresenceStatus& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const VisitorPresenceStatus& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
