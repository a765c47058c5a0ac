#pragma once

#include "network_profile/NetworkProfileNeeds.h"

namespace network_core_impl {

class NetworkImpl;

// Gives the network profile what it needs of the network and turns the
// profile's announcements into network state changes and network events.
class NetworkProfileNeedsImpl : public NetworkProfileNeeds
{
    Q_OBJECT

public:
    explicit NetworkProfileNeedsImpl(NetworkImpl* network);

    QNetworkAccessManager* networkAccessManager() override;
    QString accountName() override;
    QString connectionId() override;
    void onSelectedChatWebChanged() override;
    void onServerUnavailableError(const ServerUnavailableErrorInfo& info) override;
    void onNoSecureChatWeb() override;

private:
    NetworkImpl* m_network;
};

} // namespace network_core_impl
