#pragma once

#include "network_events/NetworkNeeds.h"

class Profile;

namespace view_context_impl {

// Answers a profile's network from the profile's login settings and the
// application's version and platform, read afresh on every call.
class NetworkNeedsImpl : public NetworkNeeds
{
public:
    NetworkNeedsImpl(Profile* profile, QObject* parent);

    QString accountName() override;
    bool hasValidLoginInfo() override;
    Version applicationVersion() override;
    QString platformName() override;

private:
    Profile* m_profile;
};

} // namespace view_context_impl
