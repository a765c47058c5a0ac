/*
 * Checks, names and groups channel states by their integer values. The range tests in fromInt and
 * isActive rely on the enum's order, so a new state must be placed with care.
 */
#include "network_events/HttpChannelState.h"

#include <QDebug>

HttpChannelState HttpChannelState::fromInt(int value)
{
    if (value >= Idle && value <= Fail)
        return HttpChannelState(value);
    // A value such as 6 is logged and becomes Idle.
    qCritical() << "Unhandled case:" << value;
    return HttpChannelState(Idle);
}

QString HttpChannelState::name() const
{
    switch (m_value) {
    case Idle: return QStringLiteral("Idle");
    case StreamStart: return QStringLiteral("StreamStart");
    case Stream: return QStringLiteral("Stream");
    case StreamAndPoll: return QStringLiteral("StreamAndPoll");
    case Poll: return QStringLiteral("Poll");
    case Fail: return QStringLiteral("Fail");
    }
    qCritical() << "Unhandled case:" << m_value;
    return QString::number(m_value);
}

bool HttpChannelState::isPollState() const
{
    // StreamAndPoll counts as both a poll and a stream state.
    return m_value == StreamAndPoll || m_value == Poll;
}

bool HttpChannelState::isStreamState() const
{
    return m_value == StreamStart || m_value == Stream || m_value == StreamAndPoll;
}

bool HttpChannelState::isActive() const
{
    return m_value >= StreamStart && m_value <= Poll;
}
