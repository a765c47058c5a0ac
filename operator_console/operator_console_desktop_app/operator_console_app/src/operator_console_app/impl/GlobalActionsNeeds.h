#pragma once

namespace operator_console_app_impl {

// What the application-wide actions ask of the application: the
// application object implements it.
class GlobalActionsNeeds
{
public:
    virtual ~GlobalActionsNeeds() = default;

    // Closes every main window gently; the program ends after the last one.
    virtual void quitOperatorConsole() = 0;
    // Opens the profile manager window, or raises the open one.
    virtual void showProfileManager() = 0;
};

} // namespace operator_console_app_impl
