/*
 * Defines the logging category "network.core" and builds the line that counts received calls.
 */
#include "network_core/impl/NetworkCoreLog.h"

Q_LOGGING_CATEGORY(networkCoreLog, "network.core")

namespace network_core_impl {

QString receivedCallsText(qsizetype count)
{
    return QLatin1String("Received: ") + QString::number(count) + QLatin1String(" jsCommands");
}

} // namespace network_core_impl
