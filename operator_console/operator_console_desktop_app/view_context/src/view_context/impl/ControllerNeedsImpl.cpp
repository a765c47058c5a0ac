/*
 * Connects a controller to the settings of one profile. The getters build a fresh config object
 * from the profile on each call, so nothing is cached and a saved change shows at the next read.
 * In the other direction, the profile's update signal runs a comparison of old and new settings,
 * which emits one signal for the away options and one for the login options.
 */
#include "view_context/impl/ControllerNeedsImpl.h"

#include "application_config_core/Profile.h"
#include "config/GeneralConfig.h"
#include "config/LoginConfig.h"

namespace view_context_impl {

ControllerNeedsImpl::ControllerNeedsImpl(Profile* profile, Model* model, Network* network, QObject* parent)
    : ControllerNeeds(model, network, parent)
    , m_profile(profile)
{
    // Naming this object as receiver lets Qt drop the connection when either side is destroyed.
    connect(profile, &Profile::profileUpdated, this, &ControllerNeedsImpl::onProfileUpdated);
}

QString ControllerNeedsImpl::companyLogin()
{
    return LoginConfig::getFrom(m_profile).companyLogin();
}

QString ControllerNeedsImpl::operatorLogin()
{
    return LoginConfig::getFrom(m_profile).operatorLogin();
}

QString ControllerNeedsImpl::operatorPassword()
{
    return LoginConfig::getFrom(m_profile).operatorPassword();
}

bool ControllerNeedsImpl::showAwayWhenInactive()
{
    return GeneralConfig::getFrom(m_profile).showAwayWhenInactive();
}

int ControllerNeedsImpl::showAwayWhenInactiveMin()
{
    return GeneralConfig::getFrom(m_profile).showAwayWhenInactiveMin();
}

bool ControllerNeedsImpl::showAwayWhenLogin()
{
    return GeneralConfig::getFrom(m_profile).showAwayWhenLogin();
}

bool ControllerNeedsImpl::showAwayWhenScreenSaverIsActive()
{
    return GeneralConfig::getFrom(m_profile).showAwayWhenScreenSaverIsActive();
}

bool ControllerNeedsImpl::showAwayWhenSystemIsLocked()
{
    return GeneralConfig::getFrom(m_profile).showAwayWhenSystemIsLocked();
}

void ControllerNeedsImpl::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // Both states come from the event and not from m_profile, because the old values are needed
    // for the comparison.
    const GeneralConfig oldGeneral = GeneralConfig::getFrom(event.oldConfigSections());
    const GeneralConfig newGeneral = GeneralConfig::getFrom(event.newConfigSections());
    // One difference is enough and several still give a single signal: going from 10 to 15
    // inactive minutes emits awayOptionsChanged once.
    if (oldGeneral.showAwayWhenInactive() != newGeneral.showAwayWhenInactive()
        || oldGeneral.showAwayWhenInactiveMin() != newGeneral.showAwayWhenInactiveMin()
        || oldGeneral.showAwayWhenLogin() != newGeneral.showAwayWhenLogin()
        || oldGeneral.showAwayWhenScreenSaverIsActive() != newGeneral.showAwayWhenScreenSaverIsActive()
        || oldGeneral.showAwayWhenSystemIsLocked() != newGeneral.showAwayWhenSystemIsLocked())
        emit awayOptionsChanged();

    // The login section is compared second, so a save that touches both announces the away options
    // first; a test expects that order.
    const LoginConfig oldLogin = LoginConfig::getFrom(event.oldConfigSections());
    const LoginConfig newLogin = LoginConfig::getFrom(event.newConfigSections());
    if (oldLogin.companyLogin() != newLogin.companyLogin() || oldLogin.operatorLogin() != newLogin.operatorLogin()
        || oldLogin.operatorPassword() != newLogin.operatorPassword())
        emit loginOptionsChanged();
}

} // namespace view_context_impl
