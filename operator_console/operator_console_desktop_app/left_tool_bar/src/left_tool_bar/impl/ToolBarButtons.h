#pragma once

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class Profile;
class ViewContext;

namespace left_tool_bar_impl {

class LeftToolBarLoginButtonStyle;

// Shows the operator's displayed presence; a click or a right click opens the
// presence and login menu.
class LoginButton : public MButton
{
public:
    LoginButton(ViewContext* viewContext, QWidget* parent);

    LeftToolBarLoginButtonStyle* loginButtonStyle() const { return m_loginButtonStyle; }
    // The menu, popped up at the cursor; it deletes itself when closed.
    QMenu* openMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ViewContext* m_viewContext;
    LeftToolBarLoginButtonStyle* m_loginButtonStyle;
};

// The login button's menu: Online, Away, logout on all devices, login/logout.
class LoginButtonContextMenu : public ContextMenuBase
{
public:
    LoginButtonContextMenu(ViewContext* viewContext, QWidget* parent);
};

// Switches the profile between light and dark mode (and stops following
// the system's setting).
class DarkModeButton : public MButton
{
public:
    DarkModeButton(Profile* profile, QWidget* parent);

private:
    void refresh();
    void toggleDarkMode();

    Profile* m_profile;
};

// The prices page, shown while the service reports a default billing message.
class BillingButton : public MButton
{
public:
    BillingButton(ViewContext* viewContext, QWidget* parent);

private:
    void refresh();

    ViewContext* m_viewContext;
};

} // namespace left_tool_bar_impl
