#pragma once

#include "qtaux_network/network/NetworkReplyHandler.h"

#include <QString>

namespace network_core_impl {

class NetworkImpl;

// One command request to the chat server: the "commands" text (encoded units
// joined by line feeds, or a ping acknowledgement) with the connection id and
// the time. Deletes itself after the answer or the time-out; the creator
// connects finished() before sending.
class HttpCommandSender : public NetworkReplyHandler
{
    Q_OBJECT

public:
    // From this length on the commands go in a form body instead of the URL.
    static constexpr int maxGetCommandsLength = 2047;
    // The answer is a tiny GIF image.
    static constexpr qint64 maxReplyBytes = 64 * 1024;

    HttpCommandSender(const QString& commands, NetworkImpl* network, QObject* parent);

    void sendHttpRequestAndDeleteLater();

    // True when the text holds the operator's login (with its password): such
    // a text never goes into a URL, where proxies and server logs keep it.
    static bool carriesLogin(const QString& commands);

private:
    QString m_commands;
    NetworkImpl* m_network;
};

} // namespace network_core_impl
