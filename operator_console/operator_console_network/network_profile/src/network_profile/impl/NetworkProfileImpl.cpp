/*
 * Runs one polling period: start() makes a fresh selector and poller, and stop() retires them.
 * Answers travel from the poller's depot to the two slots here, which either hand the usable chat
 * webs to the selector or end the period and tell the needs object why. The two pointers are set
 * and cleared together, so a null selector means that the profile is stopped. After such an end
 * this class does not start again by itself.
 */
#include "network_profile/impl/NetworkProfileImpl.h"

#include "network_profile/ChatWebConfigList.h"
#include "network_profile/NetworkProfileNeeds.h"
#include "network_profile/impl/ChatWebSelector.h"
#include "network_profile/impl/DispatchPoller.h"
#include "network_profile/impl/DispatchResponseDepot.h"
#include "network_profile/impl/NetworkProfileDiagnosticsImpl.h"
#include "qtaux_core/prime/Assertion.h"

#include <QDebug>

namespace network_profile_impl {

NetworkProfileImpl::NetworkProfileImpl(NetworkProfileNeeds *needs, QObject *parent)
    : QObject(parent)
    , m_needs(needs)
    , m_diagnostics(new NetworkProfileDiagnosticsImpl(this))
{
}

void NetworkProfileImpl::start()
{
    // Makes a second start() a restart: the old pair is retired first, so that two pollers do not
    // run side by side.
    stop();
    OC_ASSERT(!m_chatWebSelector && !m_dispatchPoller);
    m_chatWebSelector = new ChatWebSelector(this);
    m_dispatchPoller = new DispatchPoller(m_needs, this);
    DispatchResponseDepot *depot = m_dispatchPoller->dispatchResponseDepot();
    connect(depot, &DispatchResponseDepot::networkProfileConfigUpdated, this,
            &NetworkProfileImpl::onNetworkProfileConfigUpdated);
    connect(depot, &DispatchResponseDepot::serverUnavailableError, this,
            &NetworkProfileImpl::onServerUnavailableError);
    // Comes last, so that the selector exists and the signals are connected before an answer can
    // arrive.
    m_dispatchPoller->start();
}

void NetworkProfileImpl::stop()
{
    // Both go later, not at once (a stop may come from their own signals):
    // until then they must not go on with their timers.
    if (m_chatWebSelector) {
        m_chatWebSelector->stop();
        m_chatWebSelector->deleteLater();
        // Cleared at once, so that calls made before the deferred deletion already see a stopped
        // profile.
        m_chatWebSelector = nullptr;
    }
    if (m_dispatchPoller) {
        // Nothing of a stopped poll may reach this profile any more.
        disconnect(m_dispatchPoller->dispatchResponseDepot(), nullptr, this, nullptr);
        m_dispatchPoller->stop();
        m_dispatchPoller->deleteLater();
        m_dispatchPoller = nullptr;
    }
}

ChatWebConfig NetworkProfileImpl::selectedChatWebConfig() const
{
    return m_chatWebSelector ? m_chatWebSelector->currentChatWebConfig() : ChatWebConfig();
}

void NetworkProfileImpl::discardChatWeb(const QString &chatWebId)
{
    if (!m_chatWebSelector) {
        qCritical() << "m_chatWebSelector == nullptr";
        return;
    }
    m_chatWebSelector->discardChatWeb(chatWebId);
}

void NetworkProfileImpl::onNetworkProfileConfigUpdated(const NetworkProfileConfig *networkProfileConfig)
{
    if (!m_chatWebSelector) {
        qCritical() << "m_chatWebSelector == nullptr";
        return;
    }
    if (!networkProfileConfig) {
        qCritical() << "networkProfileConfig == nullptr";
        return;
    }
    // Chat webs without secure addresses are left out of the choice: the
    // console never talks to a chat server in clear.
    ChatWebConfigList secure;
    for (const ChatWebConfig &chatWeb : networkProfileConfig->chatWebConfigs()) {
        if (chatWeb.hasSecureAddresses())
            secure.append(chatWeb);
        else
            qWarning() << "Chat web without secure addresses left out:" << chatWeb.chatWebId();
    }
    // A profile that lists no chat webs at all ends here as well.
    if (secure.isEmpty()) {
        qCritical() << "No chat web of the network profile has secure addresses: none is used.";
        // Stops before the callback, so that a start() called from within the callback is not
        // undone afterwards.
        stop();
        m_needs->onNoSecureChatWeb();
        return;
    }
    // An unchanged profile is passed on too; the selector itself ignores a list equal to the one
    // it holds.
    m_chatWebSelector->setChatWebConfigs(secure);
}

void NetworkProfileImpl::onServerUnavailableError(const ServerUnavailableErrorConfig *serverUnavailableErrorConfig)
{
    qWarning() << serverUnavailableErrorConfig->toString();
    // Gathered before stop(), because the config belongs to the depot, which stop() marks for
    // deletion together with the poller.
    const ServerUnavailableErrorInfo info{serverUnavailableErrorConfig->accountName(),
                                          serverUnavailableErrorConfig->explanation(),
                                          serverUnavailableErrorConfig->moreInfoUrl()};
    // Same order as for the missing secure chat webs: the period is over before the needs object
    // hears of it.
    stop();
    m_needs->onServerUnavailableError(info);
}

} // namespace network_profile_impl
