#pragma once

#include "controller/ControllerNeeds.h"

class Profile;
class ProfileUpdatedEvent;

namespace view_context_impl {

// Answers a profile's controller from the profile's login and away settings,
// read afresh on every call, and tells it when a saved change touches them.
class ControllerNeedsImpl : public ControllerNeeds
{
public:
    ControllerNeedsImpl(Profile* profile, Model* model, Network* network, QObject* parent);

    QString companyLogin() override;
    QString operatorLogin() override;
    QString operatorPassword() override;
    bool showAwayWhenInactive() override;
    int showAwayWhenInactiveMin() override;
    bool showAwayWhenLogin() override;
    bool showAwayWhenScreenSaverIsActive() override;
    bool showAwayWhenSystemIsLocked() override;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    Profile* m_profile;
};

} // namespace view_context_impl
