/*
 * Builds the set of actions for one room and hands them out singly or as a context menu.
 * RoomActions::create() is the entry point and returns the set through its interface. The fixed
 * actions are made once with the set, while invitations for a particular operator are made on
 * request.
 */
#include "room_actions/impl/RoomActionsImpl.h"

#include "room_actions/impl/BlockVisitorByIPAction.h"
#include "room_actions/impl/CopyActions.h"
#include "room_actions/impl/ImageActions.h"
#include "room_actions/impl/InviteActions.h"
#include "room_actions/impl/LeaveRoomAction.h"
#include "room_actions/impl/SendFileToRoomAction.h"

#include <QMenu>

namespace room_actions_impl {

// Each action gets this set as its parent, so Qt deletes them with the set. The context and the
// room id are also kept for the invite actions created later.
RoomActionsImpl::RoomActionsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomActions(parent)
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_copyNickname(new CopyNicknameAction(roomId, viewContext, this))
    , m_copyLastMessage(new CopyLastMessageAction(roomId, viewContext, this))
    , m_leaveRoom(new LeaveRoomAction(roomId, viewContext, this))
    , m_sendFileToRoom(new SendFileToRoomAction(roomId, viewContext, this))
    , m_sendImageFromClipboard(new SendImageFromClipboardAction(roomId, viewContext, this))
    , m_showOperatorsInvitationList(new ShowOperatorsInvitationList(roomId, viewContext, this))
    , m_snippingTool(new SnippingToolAction(roomId, viewContext, this))
    , m_toggleRoomImagePreview(new ToggleRoomImagePreviewAction(roomId, viewContext, this))
    , m_blockVisitorByIP(new BlockVisitorByIPAction(roomId, viewContext, this))
{
}

// The menu shows the shared actions without owning them, so destroying it leaves them usable. The
// block action is not added here; it is reached through blockVisitorByIPAction().
void RoomActionsImpl::fillContextMenu(QMenu* menu)
{
    menu->addAction(m_copyNickname);
    menu->addAction(m_copyLastMessage);
    menu->addSeparator();
    menu->addAction(m_sendFileToRoom);
    menu->addAction(m_sendImageFromClipboard);
    menu->addAction(m_snippingTool);
    menu->addAction(m_toggleRoomImagePreview);
    menu->addSeparator();
    menu->addAction(m_showOperatorsInvitationList);
    menu->addSeparator();
    menu->addAction(m_leaveRoom);
}

// Each call makes a new action that belongs to the given parent and not to this set; calling it
// repeatedly with a long-lived parent accumulates actions.
QAction* RoomActionsImpl::createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent)
{
    return new InviteOperatorToRoomAction(m_roomId, operatorNumber, m_viewContext, parent);
}

} // namespace room_actions_impl

// The set lives as long as the parent, unless it is deleted earlier.
RoomActions* RoomActions::create(qint64 roomId, ViewContext* viewContext, QObject* parent)
{
    return new room_actions_impl::RoomActionsImpl(roomId, viewContext, parent);
}
