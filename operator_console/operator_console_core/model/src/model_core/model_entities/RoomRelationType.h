#pragma once

#include <QString>

// The model's value for how the logged-in operator takes part in a room; the
// server sends it as a name. Unknown names become 0, which has no name.
class RoomRelationType
{
public:
    enum Value
    {
        Talker = 1,
        Monitor = 2
    };

    constexpr RoomRelationType(int value = 0)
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
    static RoomRelationType fromName(const QString& name);

    constexpr bool operator==(const RoomRelationType& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const RoomRelationType& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
