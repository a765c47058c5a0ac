#pragma once

#include "qtaux_widgets_base/common/MLabel.h"

#include <QPointer>

class Profile;
class ProfileManagerNeeds;

namespace profile_manager_impl {

// A profile row's second line: the profile's login as the host words it,
// refreshed whenever the profile's settings are saved.
class LoginInfoLabel : public MLabel
{
    Q_OBJECT

public:
    LoginInfoLabel(ProfileManagerNeeds* needs, Profile* profile, QWidget* parent);

public slots:
    void refresh();

private:
    ProfileManagerNeeds* m_needs;
    QPointer<Profile> m_profile;
};

} // namespace profile_manager_impl
