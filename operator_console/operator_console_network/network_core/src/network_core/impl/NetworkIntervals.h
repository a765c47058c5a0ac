#pragma once

namespace network_core_impl {

// The fixed periods of the connection in milliseconds. Each object reads them
// when it is made; tests shorten the slow ones instead of waiting for them.
struct NetworkIntervals
{
    int flushMillis = 200;
    int networkInterfacesCheckMillis = 5000;
    int pollMillis = 2000;
    int channelFailureMillis = 10000;
    int jsStreamFirstPingMillis = 10000;
    int jsStreamPingMillis = 75000;
    int diagnosticsRefreshMillis = 1000;
};

// The process-wide set; the defaults unless a test changed them.
NetworkIntervals& networkIntervals();

} // namespace network_core_impl
