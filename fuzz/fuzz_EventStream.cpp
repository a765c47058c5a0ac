// The event stream's body as the server may write it: in pieces of any size.
// The first byte of the input sets the piece size; the rest is the body,
// given to the stream's receive buffer piece by piece as the event stream
// reads it, and each call's arguments and ping id are read. The calls must be
// the same as those of the whole body given at once: a difference stops the
// run as a finding.
#include "FuzzSupport.h"

#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/ScriptChunkBuffer.h"

#include <QStringList>

#include <cstdlib>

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
    const qsizetype pieceSize = qsizetype(data[0] % 64) + 1;
    const QString body = fuzz_support::textOf(data + 1, size - 1);

    ScriptChunkBuffer pieces;
    QStringList calls;
    for (qsizetype at = 0; at < body.size(); at += pieceSize)
        pieces.append(QStringView(body).mid(at, pieceSize), calls);
    ScriptChunkBuffer whole;
    QStringList wholeCalls;
    whole.append(body, wholeCalls);
    if (calls != wholeCalls || pieces.unparsedText() != whole.unparsedText())
        std::abort();

    for (const QString& call : std::as_const(calls)) {
        QStringList args;
        HttpChannelUtil::extractJSCommandArgs(call, &args);
        qint64 pingId = 0;
        HttpChannelUtil::extractPingId(call, &pingId);
    }
    return 0;
}
