/*
 * Gives each event type its printable name, which NetworkEvent::toString puts before "[..]", and
 * falls back to the bare number for a value outside the enum.
 */
#include "network_events/NetworkEventType.h"

#include <QDebug>

QString NetworkEventType::name() const
{
    switch (m_value) {
    case ChatServerNetworkEvent: return QStringLiteral("ChatServerNetworkEvent");
    case NetworkStateChangedNetworkEvent: return QStringLiteral("NetworkStateChangedNetworkEvent");
    case FailToConnectNetworkEvent: return QStringLiteral("FailToConnectNetworkEvent");
    case ChannelStateChangedNetworkEvent: return QStringLiteral("ChannelStateChangedNetworkEvent");
    case InvalidLoginInfoNetworkEvent: return QStringLiteral("InvalidLoginInfoNetworkEvent");
    case OperatorLoginErrorNetworkEvent: return QStringLiteral("OperatorLoginErrorNetworkEvent");
    case ServerUnavailableErrorNetworkEvent: return QStringLiteral("ServerUnavailableErrorNetworkEvent");
    case AuthenticationRequiredEvent: return QStringLiteral("AuthenticationRequiredEvent");
    case CommandsNotDeliveredNetworkEvent: return QStringLiteral("CommandsNotDeliveredNetworkEvent");
    case NoSecureChatServerNetworkEvent: return QStringLiteral("NoSecureChatServerNetworkEvent");
    }
    // Reached when no case matches, as the constructor accepts any int: 10 is logged and returned
    // as "10". The switch runs over an int, so a compiler does not warn of an enumerator without a
    // case.
    qCritical() << "Unexpected m_value:" << m_value;
    return QString::number(m_value);
}
