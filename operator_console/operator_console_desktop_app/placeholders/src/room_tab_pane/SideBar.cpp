/*
 * Makes an empty widget under the given parent and emits none of its signals.
 */
#include "room_tab_pane/SideBar.h"

SideBar* SideBar::create(ViewContext*, QWidget* parent)
{
    return new SideBar(parent);
}

SideBar::SideBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SideBarPlaceholder"));
}
