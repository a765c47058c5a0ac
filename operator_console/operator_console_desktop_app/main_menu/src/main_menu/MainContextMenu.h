#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

class ViewContext;

// The main menu as a popup with the six menus as submenus; deleted when it
// closes, so every "Main Menu" request builds a fresh one.
class MainContextMenu : public ContextMenuBase
{
public:
    MainContextMenu(ViewContext* viewContext, QWidget* parent);
};
