#pragma once

#include "qtaux_widgets_middle/mmenu/MMenu.h"

#include <QString>

class ProfileManagerNeeds;

namespace profile_manager_impl {

// A profile row's menu: options, open or close, show the profile's window,
// rename and delete.
class ProfileItemContextMenu : public MMenu
{
    Q_OBJECT

public:
    ProfileItemContextMenu(ProfileManagerNeeds* needs, const QString& profileName, QWidget* parent);

    static QString showProfileWindowText();

private:
    ProfileManagerNeeds* m_needs;
    QString m_profileName;
};

} // namespace profile_manager_impl
