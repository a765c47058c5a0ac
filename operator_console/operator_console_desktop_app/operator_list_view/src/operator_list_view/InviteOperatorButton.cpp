/*
 * Starts disabled and without an action; bind() stores the room and operator, then swaps the
 * followed action for a newly created one, so it can be called again for another pair.
 */
#include "operator_list_view/InviteOperatorButton.h"

#include "view_context/RoomActions.h"
#include "view_context/ViewContext.h"

InviteOperatorButton::InviteOperatorButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setEnabled(false);
}

void InviteOperatorButton::bind(qint64 roomId, qint64 operatorNumber)
{
    m_roomId = roomId;
    m_operatorNumber = operatorNumber;
    resetAction(); // deletes the action this button owns
    // The button is passed as the new action's parent.
    setAction(m_viewContext->roomActions(roomId)->createInviteOperatorToRoomAction(operatorNumber, this), true);
}
