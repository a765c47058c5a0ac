/*
 * Exposes the reply bounds of the internal request classes and sends single requests through them,
 * so that callers need not include the internal headers.
 */
#include "network_profile/NetworkProfileRequests.h"

#include "network_profile/impl/ChatWebChecker.h"
#include "network_profile/impl/DispatchInfoGetter.h"

qint64 NetworkProfileRequests::maxDispatchReplyBytes()
{
    return network_profile_impl::DispatchInfoGetter::maxReplyBytes;
}

qint64 NetworkProfileRequests::maxChatWebCheckReplyBytes()
{
    return network_profile_impl::ChatWebChecker::maxReplyBytes;
}

NetworkReplyHandler *NetworkProfileRequests::sendDispatchRequest(const QString &host, NetworkProfileNeeds *needs)
{
    // The request is already started when the handler is returned, so the caller should connect to
    // finished at once, before control goes back to the event loop.
    auto *getter = new network_profile_impl::DispatchInfoGetter(host, -1, 1, needs);
    getter->request();
    return getter;
}

NetworkReplyHandler *NetworkProfileRequests::sendChatWebCheck(const ChatWebConfig &chatWebConfig,
                                                              NetworkProfileNeeds *needs)
{
    auto *checker = new network_profile_impl::ChatWebChecker(chatWebConfig, needs);
    checker->check();
    return checker;
}
