/*
 * Implements RoomActions for one room with actions that can be placed in the interface but not
 * used. They are made in the constructor and kept as pointers, so a getter returns the same object
 * each time and callers can compare or connect it at any point in the life of the set.
 */
#pragma once

// Stands in for the room action set until the room tools are built: every action is there but disabled, and the context menu gets none.

#include "view_context/RoomActions.h"

class QAction;

namespace room_actions_placeholder {

class DisabledRoomActions : public RoomActions
{
public:
    DisabledRoomActions(qint64 roomId, QObject* parent);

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
    // Unlike the getters, this returns a new action at each call, and it may outlive this set when
    // its parent does.
    QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) override;

private:
    // Runs while the members below are still being initialized, so it must not read them.
    QAction* makeAction(const QString& text);

    qint64 m_roomId;
    // This object is the QObject parent of the nine actions and deletes them with itself; holders
    // of the pointers must not delete them or use them afterwards.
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

} // namespace room_actions_placeholder
