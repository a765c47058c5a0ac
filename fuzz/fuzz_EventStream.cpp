// The event stream's body as the server may write it: in pieces of any size.
// The first byte of the input sets the piece size; the pieces are cut into
// script calls as they come, as the event stream reads them, and each call's
// arguments and ping id are read.
#include "FuzzSupport.h"

#include "network_core/HttpChannelUtil.h"

#include <QStringList>

#include <algorithm>

using namespace network_core_impl;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t pieceSize = size_t(data[0] % 64) + 1;
    QString buffer;
    QStringList calls;
    for (size_t at = 1; at < size; at += pieceSize) {
        buffer += fuzz_support::textOf(data + at, std::min(pieceSize, size - at));
        HttpChannelUtil::takeJavaScriptCommands(buffer, calls);
    }
    for (const QString& call : std::as_const(calls)) {
        QStringList args;
        HttpChannelUtil::extractJSCommandArgs(call, &args);
        qint64 pingId = 0;
        HttpChannelUtil::extractPingId(call, &pingId);
    }
    return 0;
}
