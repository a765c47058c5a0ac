/*
 * Fills a menu bar with the menus from createMainMenus(), which it owns.
 */
#include "main_menu/MainMenuBar.h"

#include "main_menu/impl/MainMenus.h"

MainMenuBar::MainMenuBar(ViewContext* viewContext, QWidget* parent)
    : QMenuBar(parent)
{
    // A right click on the bar is not passed on to the main window's own context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    for (QMenu* menu : main_menu_impl::createMainMenus(viewContext, this))
        addMenu(menu);
}
