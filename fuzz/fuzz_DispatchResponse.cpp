// A dispatch server's answer (network profile, not-modified or
// server-unavailable), read by the XML configuration reader and turned into
// a response record as the network profile does.
#include "FuzzSupport.h"

#include "network_profile/DispatchResponse.h"
#include "network_profile/DispatchResponseFactory.h"

#include <memory>

using namespace network_profile_impl;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<DispatchResponse> response(
        DispatchResponseFactory::createDispatchResponse(fuzz_support::textOf(data, size), QStringLiteral("acme")));
    if (response)
        response->toString();
    return 0;
}
