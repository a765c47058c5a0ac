#pragma once

#include <QString>

// The model's value for the state of a chat room; the server sends it as a
// name.
class RoomStatus
{
public:
    enum Value
    {
        Regular = 1,
        VisitorCalling = 2,
        VisitorMissed = 3
    };

    constexpr RoomStatus(int value = 0)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    // The fixed name of the value; an unknown value is logged and named by
    // its number.
    QString name() const;

    QString toString() const;

    // The value named name (whole, case-sensitive); an unknown name is logged
    // and gives the fallback.
    static RoomStatus fromName(const QString& name);

    constexpr bool operator==(const RoomStatus& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const RoomStatus& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
