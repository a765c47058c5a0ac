#pragma once

#include <QString>

// The model's value for who wrote a chat message; the server sends it as a
// name. System texts are HTML, the others plain text.
class TextMessageType
{
public:
    enum Value
    {
        System = 0,
        Visitor = 1,
        Operator = 2
    };

    constexpr TextMessageType(int value = 0)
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
    static TextMessageType fromName(const QString& name);

    constexpr bool operator==(const TextMessageType& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const TextMessageType& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
