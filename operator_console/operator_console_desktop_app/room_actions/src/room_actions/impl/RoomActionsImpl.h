/*
 * Declares the concrete set behind the RoomActions interface. The constructor fills the action
 * pointers once, and the getters return those same objects on each call, so a menu and other users
 * of an action share its enabled state, caption and trigger.
 */
#pragma once

#include "room_actions/impl/AbstractRoomActions.h"

class ViewContext;

namespace room_actions_impl {

// The actions of one room of one window, made together and owned by the set.
class RoomActionsImpl : public AbstractRoomActions
{
public:
    RoomActionsImpl(qint64 roomId, ViewContext* viewContext, QObject* parent);

    // The getters below lend their actions: the set stays the owner, and the pointers end with it.
    qint64 roomId() const override { return m_roomId; }
    QAction* copyNicknameAction() override { return m_copyNickname; }
    QAction* copyLastMessageAction() override { return m_copyLastMessage; }
    QAction* leaveRoomAction() override { return m_leaveRoom; }
    QAction* sendFileToRoomAction() override { return m_sendFileToRoom; }
    QAction* sendImageFromClipboardAction() override { return m_sendImageFromClipboard; }
    QAction* showOperatorsInvitationListAction() override { return m_showOperatorsInvitationList; }
    QAction* snippingToolAction() override { return m_snippingTool; }
    QAction* toggleRoomImagePreviewAction() override { return m_toggleRoomImagePreview; }
    QAction* blockVisitorByIPAction() override { return m_blockVisitorByIP; }
    void fillContextMenu(QMenu* menu) override;
    QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) override;

private:
    // Not owned; it is handed on to each invite action, so it has to be valid whenever one is
    // created.
    ViewContext* m_viewContext;
    qint64 m_roomId;
    // Held as plain QAction so that this header needs none of the concrete action classes. The
    // constructor's initializer list follows this order, which is the order C++ initializes
    // members in.
    QAction* m_copyNickname;
    QAction* m_copyLastMessage;
    QAction* m_leaveRoom;
    QAction* m_sendFileToRoom;
    QAction* m_sendImageFromClipboard;
    QAction* m_showOperatorsInvitationList;
    QAction* m_snippingTool;
    QAction* m_toggleRoomImagePreview;
    QAction* m_blockVisitorByIP;
};

} // namespace room_actions_impl
