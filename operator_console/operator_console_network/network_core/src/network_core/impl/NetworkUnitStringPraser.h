#pragma once

#include "network_core/impl/NetworkUnit.h"

#include <QString>

namespace network_core_impl {

// Reads a decoded unit text "<id> [!]<payload> <checksum>" into a DataFrame
// or, for the payload "OK", an Ack.
class NetworkUnitStringPraser
{
public:
    // A new unit owned by the caller (release it with NetworkUnit::destroy),
    // or null when the text is not a unit.
    static NetworkUnit* prase(const QString& networkUnitString);
};

} // namespace network_core_impl
