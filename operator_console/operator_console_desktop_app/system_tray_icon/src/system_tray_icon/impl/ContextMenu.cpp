/*
 * Fills the tray menu in its constructor with ready-made actions of the window, core and global
 * action sets; adding an action does not pass its ownership, so deleting the menu leaves the
 * actions alive.
 */
#include "system_tray_icon/impl/ContextMenu.h"

#include "system_tray_icon/impl/SystemTrayIconPhrases.h"

#include "global_actions/GlobalActions.h"
#include "view_context/CoreActions.h"
#include "view_context/MainWindowActions.h"
#include "view_context/ViewContext.h"

namespace system_tray_icon_impl {

ContextMenu::ContextMenu(ViewContext* viewContext)
{
    MainWindowActions* windowActions = viewContext->mainWindowActions();
    CoreActions* coreActions = viewContext->coreActions();
    addAction(windowActions->optionsAction());
    addSeparator();
    addAction(coreActions->checkForNewVersionAction());
    addSeparator();
    addAction(coreActions->loginLogoutAction());
    addSeparator();
    // The submenu belongs to this menu and takes one place in its list of actions: index 6, after
    // three actions and three separators. The test looks it up by that index, so an entry added
    // above shifts it.
    QMenu* statusMenu = addMenu(SystemTrayIconPhrases::myStatus());
    statusMenu->addAction(coreActions->setPresenceStatusToOnlineAction());
    statusMenu->addAction(coreActions->setPresenceStatusToAwayAction());
    addSeparator();
    addAction(windowActions->showHideMainWindowAction());
    addAction(windowActions->closeAction());
    addSeparator();
    addAction(viewContext->globalActions()->exitAction());
}

} // namespace system_tray_icon_impl
