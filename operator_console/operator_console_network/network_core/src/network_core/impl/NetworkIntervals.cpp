/*
 * Makes the one shared set on first use and returns it.
 */
#include "network_core/impl/NetworkIntervals.h"

namespace network_core_impl {

NetworkIntervals& networkIntervals()
{
    static NetworkIntervals intervals;
    return intervals;
}

} // namespace network_core_impl
