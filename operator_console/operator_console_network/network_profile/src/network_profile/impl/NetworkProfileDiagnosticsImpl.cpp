/*
 * Answers diagnostic queries by passing them on to the profile's current selector or poller.
 * Nothing is cached: the profile makes new ones at each start and clears its pointers at stop, so
 * the pointer is fetched and tested in every call.
 */
#include "network_profile/impl/NetworkProfileDiagnosticsImpl.h"

#include "network_profile/impl/ChatWebSelector.h"
#include "network_profile/impl/DispatchPoller.h"
#include "network_profile/impl/NetworkProfileImpl.h"

namespace network_profile_impl {

NetworkProfileDiagnosticsImpl::NetworkProfileDiagnosticsImpl(NetworkProfileImpl *profile)
    : NetworkProfileDiagnostics(profile)
    , m_profile(profile)
{
}

QStringList NetworkProfileDiagnosticsImpl::goodChatWebIds() const
{
    QStringList ids;
    if (const ChatWebSelector *selector = m_profile->chatWebSelector()) {
        for (const ChatWebConfig &config : selector->goodChatWebConfigs())
            ids.append(config.chatWebId());
    }
    return ids;
}

QStringList NetworkProfileDiagnosticsImpl::badChatWebIds() const
{
    const ChatWebSelector *selector = m_profile->chatWebSelector();
    // An empty list can therefore mean a stopped profile as well as one without failing chat webs.
    return selector ? selector->badChatWebIds() : QStringList();
}

int NetworkProfileDiagnosticsImpl::secondsUntilDispatchPoll() const
{
    const DispatchPoller *poller = m_profile->dispatchPoller();
    // The poller itself also returns -1 while its timer is not running, so the two cases look
    // alike here.
    return poller ? poller->secondsUntilDispatchPoll() : -1;
}

int NetworkProfileDiagnosticsImpl::secondsUntilBadChatWebsCheck() const
{
    const ChatWebSelector *selector = m_profile->chatWebSelector();
    return selector ? selector->secondsUntilBadChatWebsCheck() : -1;
}

int NetworkProfileDiagnosticsImpl::secondsUntilSelectChatWeb() const
{
    const ChatWebSelector *selector = m_profile->chatWebSelector();
    return selector ? selector->secondsUntilSelectChatWeb() : -1;
}

} // namespace network_profile_impl
