#pragma once

#include <QAction>

class ViewContext;

namespace core_actions_impl {

// "Login" while offline (opens the login dialog), "Cancel Login" while
// connecting and "Logout" while logged in (both log out), on Ctrl+Shift+L.
class LoginLogoutAction : public QAction
{
public:
    LoginLogoutAction(ViewContext* viewContext, QObject* parent);

    QString createActionText() const;
    void onTriggered();

private:
    void showObsoleteVersionBox();

    ViewContext* m_viewContext;
};

} // namespace core_actions_impl
