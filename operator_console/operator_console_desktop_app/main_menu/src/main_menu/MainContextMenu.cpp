/*
 * Fills a popup with the menus from createMainMenus(), which the popup owns as their parent.
 */
#include "main_menu/MainContextMenu.h"

#include "main_menu/impl/MainMenus.h"

MainContextMenu::MainContextMenu(ViewContext* viewContext, QWidget* parent)
    : ContextMenuBase(parent)
{
    for (QMenu* menu : main_menu_impl::createMainMenus(viewContext, this))
        addMenu(menu);
}
