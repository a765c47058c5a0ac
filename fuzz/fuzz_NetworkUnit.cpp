// A chat-server unit as it arrives in a script call: the escaped text is
// decoded, its checksum checked and the unit parsed, as the network core
// does with each "top.frame(" call.
#include "FuzzSupport.h"

#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/NetworkUnit.h"
#include "network_core/impl/NetworkUnitStringEncoder.h"
#include "network_core/impl/NetworkUnitStringPraser.h"

using namespace network_core_impl;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString wire = fuzz_support::textOf(data, size);
    QString unitText;
    if (HttpChannelUtil::extractNetworkUnitString(QStringLiteral("top.frame(") + wire + QLatin1Char(')'), &unitText))
        NetworkUnit::destroy(NetworkUnitStringPraser::prase(unitText));
    // The parser also gets what a damaged checksum would have kept out.
    QString decoded;
    NetworkUnitStringEncoder::decode(wire, &decoded);
    NetworkUnit::destroy(NetworkUnitStringPraser::prase(decoded));
    return 0;
}
