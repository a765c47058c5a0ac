/*
 * Keeps the abstract widget's callers apart from the implementing class, which create() alone
 * names here and hands to the parent.
 */
#include "room_details_view/RoomDetailsView.h"

#include "room_details_view/impl/RoomDetailsDialogImpl.h"

RoomDetailsView* RoomDetailsView::create(ViewContext* viewContext, int option, QWidget* parent)
{
    return new room_details_dialog::RoomDetailsDialogImpl(viewContext, option, parent);
}

RoomDetailsView::RoomDetailsView(QWidget* parent)
    : QWidget(parent)
{
}
