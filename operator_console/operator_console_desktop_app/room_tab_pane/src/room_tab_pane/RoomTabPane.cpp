/*
 * Callers build the pane through create() and see just the abstract header, while RoomTabPaneImpl
 * stays behind it.
 */
#include "room_tab_pane/RoomTabPane.h"

#include "room_tab_pane/impl/RoomTabPaneImpl.h"

RoomTabPane* RoomTabPane::create(ViewContext* viewContext, QWidget* parent)
{
    return new room_tab_pane_impl::RoomTabPaneImpl(viewContext, parent);
}

RoomTabPane::RoomTabPane(QWidget* parent)
    : QWidget(parent)
{
}
