#pragma once

#include <QLoggingCategory>

// The category of the network core's debug lines about every received call
// and unit: while the logger leaves debug output off they cost no text work.
Q_DECLARE_LOGGING_CATEGORY(networkCoreLog)
