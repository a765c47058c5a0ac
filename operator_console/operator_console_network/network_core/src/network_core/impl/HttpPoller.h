#pragma once

#include "qtaux_network/network/NetworkReplyHandler.h"
#include "network_core/impl/ScriptChunkBuffer.h"

#include <QStringList>

namespace network_core_impl {

class NetworkImpl;

// One poll of the chat server while the event stream is not delivering: one
// GET whose whole answer holds the pending script calls, up to the
// end-of-poll call. Deletes itself after the answer or the time-out.
class HttpPoller : public NetworkReplyHandler
{
    Q_OBJECT

public:
    // An answer holds what the event stream carries: at most one chunk as
    // long as the stream keeps, at three bytes of UTF-8 a character.
    static constexpr qint64 maxReplyBytes = 3 * ScriptChunkBuffer::maxUnparsedChars;

    HttpPoller(NetworkImpl* network, QObject* parent);

    void sendHttpRequestAndDeleteLater();

    // The calls before the first end-of-poll call; logs a call found after it.
    static QStringList callsBeforePollComplete(const QStringList& jsCommands);

signals:
    // Once per successful answer, also when it holds no calls.
    void jsCommands(const QStringList& jsCommands);

private slots:
    void onFinished(const QByteArray& data, QNetworkReply::NetworkError error);

private:
    NetworkImpl* m_network;
};

} // namespace network_core_impl
