#pragma once

#include "network_profile/NetworkProfileDiagnostics.h"

namespace network_profile_impl {

class NetworkProfileImpl;

// Reads the current poller and selector of the profile; -1 or empty while stopped.
class NetworkProfileDiagnosticsImpl : public NetworkProfileDiagnostics
{
public:
    explicit NetworkProfileDiagnosticsImpl(NetworkProfileImpl *profile);

    QStringList goodChatWebIds() const override;
    QStringList badChatWebIds() const override;
    int secondsUntilDispatchPoll() const override;
    int secondsUntilBadChatWebsCheck() const override;
    int secondsUntilSelectChatWeb() const override;

private:
    NetworkProfileImpl *m_profile;
};

} // namespace network_profile_impl
