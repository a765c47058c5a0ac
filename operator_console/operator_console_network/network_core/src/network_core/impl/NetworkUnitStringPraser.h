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
    // The same, with a data frame's network string made in the buffer of
    // networkUnitString where that text holds it alone: a data frame takes
    // the text and leaves it empty; otherwise the text is left as it was.
    static NetworkUnit* praseTaking(QString& networkUnitString);
};

} // namespace network_core_impl
