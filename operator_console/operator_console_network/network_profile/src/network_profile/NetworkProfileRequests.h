#pragma once

#include "network_profile/ChatWebConfig.h"

#include <QString>

class NetworkProfileNeeds;
class NetworkReplyHandler;

// The network profile's single requests, sent as its dispatch poll and its
// chat-web check send them, for a host that sends one itself (the session's
// tests): each reports once through NetworkReplyHandler::finished and then
// deletes itself; an answer whose body grows past its bound is given up.
class NetworkProfileRequests
{
public:
    // The most a dispatch answer's body may hold.
    static qint64 maxDispatchReplyBytes();
    // The most a chat-web check's answer body may hold.
    static qint64 maxChatWebCheckReplyBytes();

    // A first dispatch request to host, with no earlier answer known.
    static NetworkReplyHandler *sendDispatchRequest(const QString &host, NetworkProfileNeeds *needs);
    static NetworkReplyHandler *sendChatWebCheck(const ChatWebConfig &chatWebConfig, NetworkProfileNeeds *needs);
};
