/*
 * Turns a command into its network string, numbering it on first request and caching the result.
 */
#include "network_events/NetworkCommand.h"

namespace network_command_cpp {

qint64 nextTransactionId()
{
    static qint64 counter = 0;
    // The first id is 1.
    return ++counter;
}

} // namespace network_command_cpp

NetworkCommand::NetworkCommand(const QString& name, const Args& args)
    : m_name(name)
    , m_args(args)
{
}

QString NetworkCommand::toNetworkString() const
{
    using namespace network_command_cpp;
    // A made string holds at least a space and an id, so empty means not made yet.
    if (!m_networkString.isEmpty())
        return m_networkString;
    QString text = m_name + QLatin1Char(' ') + QString::number(nextTransactionId());
    if (!m_args.isEmpty())
        text += QLatin1Char(' ') + m_args.toArgsString();
    m_networkString = text;
    return m_networkString;
}
