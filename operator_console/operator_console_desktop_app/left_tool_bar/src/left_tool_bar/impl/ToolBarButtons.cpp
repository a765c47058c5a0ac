/*
 * Implements the lower buttons that show a state kept elsewhere. The dark mode button follows the
 * profile and the billing button the model: both read the state once when made and again when an
 * event reports a change of it. The login button leaves its icon and colour to its own style and
 * opens the same menu for a left and a right click.
 */
#include "left_tool_bar/impl/ToolBarButtons.h"

#include "left_tool_bar/impl/LeftToolBarButtonStyle.h"
#include "left_tool_bar/impl/LeftToolBarIcons.h"
#include "left_tool_bar/impl/LeftToolBarPhrases.h"

#include "global_actions/GlobalActions.h"
#include "view_context/CoreActions.h"
#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "palette_settings/PaletteConfig.h"

#include "qtaux_glyphs/Glyphs.h"

#include <QContextMenuEvent>

namespace left_tool_bar_impl {

// The style's constructor already sets an icon on this button, which works because the MButton
// base is complete by then.
LoginButton::LoginButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
    , m_loginButtonStyle(new LeftToolBarLoginButtonStyle(viewContext, this))
{
    setButtonStyle(m_loginButtonStyle);
    connect(this, &QAbstractButton::clicked, this, [this] { openMenu(); });
}

QMenu* LoginButton::openMenu()
{
    // A new menu is built for each opening, so the pointer returned must not be kept after the
    // menu closes.
    auto* menu = new LoginButtonContextMenu(m_viewContext, this);
    menu->popup();
    return menu;
}

void LoginButton::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    openMenu();
}

LoginButtonContextMenu::LoginButtonContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    // The actions are shared ones: adding them to a menu does not pass ownership, so they outlive
    // it.
    CoreActions* coreActions = viewContext->coreActions();
    addAction(coreActions->setPresenceStatusToOnlineAction());
    addAction(coreActions->setPresenceStatusToAwayAction());
    addSeparator();
    addAction(coreActions->forceLogoutAction());
    addAction(coreActions->loginLogoutAction());
}

DarkModeButton::DarkModeButton(Profile* profile, QWidget* parent)
    : MButton(parent)
    , m_profile(profile)
{
    setButtonStyle(LeftToolBarButtonStyle::instance());
    connect(profile, &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        // The event also comes for other settings of the profile; only a change of the mode needs
        // a new icon.
        if (PaletteConfig::getFrom(event.oldConfigSections()).isDarkMode()
            != PaletteConfig::getFrom(event.newConfigSections()).isDarkMode())
            refresh();
    });
    connect(this, &QAbstractButton::clicked, this, [this] { toggleDarkMode(); });
    refresh();
}

void DarkModeButton::refresh()
{
    const bool isDarkMode = PaletteConfig::getFrom(m_profile).isDarkMode();
    // Tool tip and icon tell what a click leads to, not the present state: in dark mode they are
    // "Light mode" and the sun.
    setToolTip(isDarkMode ? LeftToolBarPhrases::lightMode() : LeftToolBarPhrases::darkMode());
    setIcon(isDarkMode ? Glyphs::sun() : Glyphs::crescent());
}

void DarkModeButton::toggleDarkMode()
{
    // The changes are made on a local object and reach the profile only with saveTo(). The icon is
    // not touched here; it follows when profileUpdated arrives.
    PaletteConfig config = PaletteConfig::getFrom(m_profile);
    config.setMode(false);
    config.setDarkMode(!config.isDarkMode());
    config.saveTo(m_profile);
}

BillingButton::BillingButton(ViewContext* viewContext, QWidget* parent)
    : MButton(LeftToolBarIcons::instance().m_billing, parent)
    , m_viewContext(viewContext)
{
    setAction(viewContext->globalActions()->pricesAction(), false);
    setButtonStyle(LeftToolBarButtonStyle::instance());
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::BillingMessagesChangedModelEvent)
            refresh();
    });
    // Messages already in the model send no new event, so the first visibility is set here.
    refresh();
}

void BillingButton::refresh()
{
    setVisible(m_viewContext->model()->billingMessages().contains(BillingMessageType::Default));
}

} // namespace left_tool_bar_impl
