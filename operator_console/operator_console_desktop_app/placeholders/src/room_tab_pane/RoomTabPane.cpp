/*
 * Makes an empty widget under the given parent; the view context is not used.
 */
#include "room_tab_pane/RoomTabPane.h"

RoomTabPane* RoomTabPane::create(ViewContext*, QWidget* parent)
{
    return new RoomTabPane(parent);
}

RoomTabPane::RoomTabPane(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RoomTabPanePlaceholder"));
}
