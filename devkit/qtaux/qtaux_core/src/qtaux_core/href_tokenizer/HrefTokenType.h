/*
 * Wraps the token kind in one byte, so that it copies and compares like a number yet can hold
 * values that no enumerator names.
 */
#pragma once

#include <QString>

// The kind of a span found by the link tokenizer.
class HrefTokenType
{
public:
    enum Value : quint8
    {
        TextNormal = 0,
        Url = 1,
        WwwUrl = 2,
        EmailAddress = 3,
    };

    HrefTokenType() = default;
    HrefTokenType(Value value)
        : m_value(value)
    {
    }

    // The cast keeps the low eight bits: 4 stays an unknown kind, but 256 becomes 0, TextNormal.
    static HrefTokenType fromInt(int value) { return HrefTokenType(static_cast<quint8>(value)); }

    Value value() const { return static_cast<Value>(m_value); }
    QString name() const;

    bool operator==(const HrefTokenType& other) const { return m_value == other.m_value; }
    bool operator!=(const HrefTokenType& other) const { return m_value != other.m_value; }

private:
    explicit HrefTokenType(quint8 value)
        : m_value(value)
    {
    }

    quint8 m_value = TextNormal;
};
