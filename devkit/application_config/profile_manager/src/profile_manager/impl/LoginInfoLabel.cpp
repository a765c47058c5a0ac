/*
 * Shows the host's login text for one profile and asks for it again on each profileUpdated.
 */
#include "profile_manager/impl/LoginInfoLabel.h"

#include "profile_manager/ProfileManagerNeeds.h"

#include "application_config_core/Profile.h"

namespace profile_manager_impl {

LoginInfoLabel::LoginInfoLabel(ProfileManagerNeeds* needs, Profile* profile, QWidget* parent)
    : MLabel(parent)
    , m_needs(needs)
    , m_profile(profile)
{
    setTextContrastLevel(1);
    setElided(true);
    if (profile != nullptr)
        connect(profile, &Profile::profileUpdated, this, &LoginInfoLabel::refresh);
    refresh();
}

void LoginInfoLabel::refresh()
{
    // The QPointer becomes null once the profile is destroyed, so the host is never asked about a
    // dangling one; the label is then empty.
    setText(m_profile.isNull() ? QString() : m_needs->loginInfo(m_profile));
}

} // namespace profile_manager_impl
