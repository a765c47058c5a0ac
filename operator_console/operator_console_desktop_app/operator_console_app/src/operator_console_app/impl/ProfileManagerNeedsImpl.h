#pragma once

#include "profile_manager/ProfileManagerNeeds.h"

namespace operator_console_app_impl {

class MainWindowRegistry;

// Answers the profile manager from the profiles' settings and the main
// window registry; nothing is cached.
class ProfileManagerNeedsImpl : public ProfileManagerNeeds
{
public:
    ProfileManagerNeedsImpl(MainWindowRegistry* registry, QObject* parent);

    // Opens the profile's window when it has none and brings it to the front,
    // unless it is being deleted.
    void showProfileWindow(Profile* profile) override;
    // Queues a mouse context-menu request to the widget under the cursor.
    void showContextMenuAtCursor() override;
    // "<company login> - <operator login>", or empty when both are empty.
    QString loginInfo(Profile* profile) override;
    QString newProfileHint() override;

private:
    MainWindowRegistry* m_registry;
};

} // namespace operator_console_app_impl
