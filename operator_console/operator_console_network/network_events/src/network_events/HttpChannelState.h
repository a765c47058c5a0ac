#pragma once

#include <QString>

// State of the HTTP channel to the selected chat server: idle, streaming,
// polling beside or instead of the stream, or failed.
class HttpChannelState
{
public:
    enum Value
    {
        Idle = 0,
        StreamStart = 1,
        Stream = 2,
        StreamAndPoll = 3,
        Poll = 4,
        Fail = 5,
    };

    // Holds any value unchecked; name and fromInt report unknown ones.
    HttpChannelState(int value = Idle)
        : m_value(value)
    {
    }

    static HttpChannelState fromInt(int value);

    int value() const { return m_value; }
    QString name() const;

    bool isPollState() const;
    bool isStreamState() const;
    // Every state from StreamStart to Poll.
    bool isActive() const;

    friend bool operator==(const HttpChannelState& a, const HttpChannelState& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const HttpChannelState& a, const HttpChannelState& b) { return a.m_value != b.m_value; }

private:
    int m_value;
};
