// The update server's reply to "get-update-info": a reply that parses names
// a plain file name and a download link, and the time stays linear in the
// reply.
#include "FuzzSupport.h"

#include "live_update/impl/LiveUpdateInfo.h"
#include "live_update/impl/LiveUpdateInfoGetter.h"

using namespace live_update_impl;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LiveUpdateInfo info;
    if (LiveUpdateInfoGetter::parse(fuzz_support::textOf(data, size), &info)) {
        const QString& name = info.filename();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
            || name.contains(QLatin1Char('\\')) || info.downloadLink().isEmpty() || info.version().isNull()) {
            fuzz_support::finding("a reply taken with an unsafe file name or without a link or version");
        }
    }
    fuzz_support::checkLinear(data, size, 1024, [](const QByteArray& input) {
        LiveUpdateInfo linearInfo;
        LiveUpdateInfoGetter::parse(QString::fromUtf8(input), &linearInfo);
    });
    return 0;
}
