#include "network_core/impl/NetworkCoreLog.h"

Q_LOGGING_CATEGORY(networkCoreLog, "network.core")
