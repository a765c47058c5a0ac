/*
 * Wraps a visitor's chat state in a small comparable value that starts as NotInChat.
 */
#pragma once

// Whether a visitor chats, and with whom.
class VisitorChatStatus
{
public:
    enum Value
    {
        NotInChat = 0,
        MyChat = 1,
        OtherOperatorsChat = 2
    };

    // Not explicit, so a plain int converts; it is stored as given.
    constexpr VisitorChatStatus(int value = NotInChat)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }

    constexpr bool operator==(const VisitorChatStatus& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const VisitorChatStatus& other) const { return m_value != other.m_value; }

private:
    int m_value;
};
