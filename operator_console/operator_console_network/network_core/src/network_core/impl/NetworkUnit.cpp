/*
 * Frees a unit as its real class, since the base destructor is neither virtual nor public; null is
 * accepted and ignored.
 */
#include "network_core/impl/NetworkUnit.h"

#include "network_core/impl/Ack.h"
#include "network_core/impl/DataFrame.h"

#include <QDebug>

namespace network_core_impl {

void NetworkUnit::destroy(NetworkUnit* unit)
{
    if (!unit)
        return;
    switch (unit->kind()) {
    case DataFrameKind:
        delete static_cast<DataFrame*>(unit);
        return;
    case AckKind:
        delete static_cast<Ack*>(unit);
        return;
    }
    qCritical() << "Unexpected NetworkUnit type";
}

} // namespace network_core_impl
