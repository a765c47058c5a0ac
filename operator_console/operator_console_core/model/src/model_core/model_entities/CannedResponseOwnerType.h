#pragma once

#include <QString>

// The model's value for who owns a canned response; the server sends it as a
// number.
class CannedResponseOwnerType
{
public:
    enum Value
    {
        Company = 1,
        Department = 2,
        Operator = 3
    };

    constexpr CannedResponseOwnerType(int value = 0)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    // The fixed name of the value; an unknown value is logged and named by
    // its number.
    QString name() const;

    QString toString() const;

    // The value for number; an unknown number is logged and gives the fallback.
    static CannedResponseOwnerType fromInt(int number);

    constexpr bool operator==(const CannedResponseOwnerType& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const CannedResponseOwnerType& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
