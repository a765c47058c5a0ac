#pragma once

#include "network_profile/ChatWebConfig.h"
#include "network_profile/DispatchResponse.h"

#include <QObject>

class NetworkProfileNeeds;

namespace network_profile_impl {

class ChatWebSelector;
class DispatchPoller;
class NetworkProfileDiagnosticsImpl;

// Wires the dispatch poller, its response depot and the chat-web selector
// together for one started period of the profile. Only chat webs with secure
// addresses reach the selector; an answer without any stops the profile.
class NetworkProfileImpl : public QObject
{
    Q_OBJECT
public:
    NetworkProfileImpl(NetworkProfileNeeds *needs, QObject *parent);

    void start();
    void stop();
    ChatWebConfig selectedChatWebConfig() const;
    void discardChatWeb(const QString &chatWebId);

    NetworkProfileNeeds *needs() const { return m_needs; }
    DispatchPoller *dispatchPoller() const { return m_dispatchPoller; }
    ChatWebSelector *chatWebSelector() const { return m_chatWebSelector; }
    NetworkProfileDiagnosticsImpl *diagnostics() const { return m_diagnostics; }

private slots:
    void onNetworkProfileConfigUpdated(const network_profile_impl::NetworkProfileConfig *networkProfileConfig);
    void onServerUnavailableError(const network_profile_impl::ServerUnavailableErrorConfig *serverUnavailableErrorConfig);

private:
    NetworkProfileNeeds *m_needs;
    DispatchPoller *m_dispatchPoller = nullptr;
    ChatWebSelector *m_chatWebSelector = nullptr;
    NetworkProfileDiagnosticsImpl *m_diagnostics;
};

} // namespace network_profile_impl
