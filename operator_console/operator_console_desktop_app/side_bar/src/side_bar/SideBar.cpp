/*
 * Hides the implementation class, so that callers depend on the interface alone.
 */
#include "side_bar/SideBar.h"

#include "side_bar/impl/SideBarImpl.h"

SideBar* SideBar::create(ViewContext* viewContext, QWidget* parent)
{
    return new side_bar_impl::SideBarImpl(viewContext, parent);
}

SideBar::SideBar(QWidget* parent)
    : QWidget(parent)
{
}
