#pragma once

#include <QLoggingCategory>
#include <QString>

// The category of the network core's debug lines about every received call
// and unit: while the logger leaves debug output off they cost no text work.
Q_DECLARE_LOGGING_CATEGORY(networkCoreLog)

namespace network_core_impl {

// The debug text of one read of the chat server's calls:
// "Received: <count> jsCommands".
QString receivedCallsText(qsizetype count);

} // namespace network_core_impl
