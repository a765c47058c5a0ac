#pragma once

#include "network_core/impl/NetworkUnit.h"

#include <QString>

namespace network_core_impl {

// The acknowledgement of one received data frame: "<id> OK <checksum>".
class Ack : public NetworkUnit
{
public:
    explicit Ack(qint64 dataFrameId)
        : NetworkUnit(AckKind, dataFrameId)
    {
    }

    QString text() const;
    int checksum() const;
    QString toUnitString() const;
};

} // namespace network_core_impl
