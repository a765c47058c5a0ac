/*
 * Converts connection states from numbers and to names, and groups them for callers that need only
 * a coarse answer. Unknown numbers are logged as critical and do not stop the program.
 */
#include "network_events/NetworkState.h"

#include <QDebug>

NetworkState NetworkState::fromInt(int value)
{
    // The range test relies on the enumerators being contiguous from 0 to 6. A state added after
    // Reconnecting needs the upper bound moved, or it would be logged and turned into
    // SteadyOffline, as 7 is now.
    if (value >= SteadyOffline && value <= Reconnecting)
        return NetworkState(value);
    qCritical() << "Unhandled case:" << value;
    return NetworkState(SteadyOffline);
}

QString NetworkState::name() const
{
    switch (m_value) {
    case SteadyOffline: return QStringLiteral("SteadyOffline");
    case TemporaryFailureOffline: return QStringLiteral("TemporaryFailureOffline");
    case GettingChatWebConfig: return QStringLiteral("GettingChatWebConfig");
    case Connecting: return QStringLiteral("Connecting");
    case Authenticating: return QStringLiteral("Authenticating");
    case LoggedIn: return QStringLiteral("LoggedIn");
    case Reconnecting: return QStringLiteral("Reconnecting");
    }
    qCritical() << "Unhandled case:" << m_value;
    return QString::number(m_value);
}

bool NetworkState::isOffline() const
{
    return m_value == SteadyOffline || m_value == TemporaryFailureOffline;
}

bool NetworkState::isLoggedInOrReconnecting() const
{
    return m_value == LoggedIn || m_value == Reconnecting;
}
