/*
 * Defines the logging category "network.core", whose debug output can be switched separately.
 */
#include "network_core/NetworkCoreLog.h"

Q_LOGGING_CATEGORY(networkCoreLog, "network.core")
