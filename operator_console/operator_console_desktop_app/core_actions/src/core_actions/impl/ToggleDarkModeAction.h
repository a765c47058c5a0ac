#pragma once

#include <QAction>

class Profile;

namespace core_actions_impl {

// Switches the profile's palette between light and dark; switching by hand
// stops following the system's light/dark setting.
class ToggleDarkModeAction : public QAction
{
public:
    ToggleDarkModeAction(Profile* profile, QObject* parent);

    void adjust();
    void onTriggered(bool checked);

private:
    Profile* m_profile;
};

} // namespace core_actions_impl
