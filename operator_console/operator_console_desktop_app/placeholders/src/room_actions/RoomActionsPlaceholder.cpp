/*
 * Creates the action set behind the RoomActions factory. The constructor makes the room's actions
 * once through makeAction, while the action for inviting a single operator is made anew at each
 * call.
 */
#include "room_actions/RoomActionsPlaceholder.h"

#include <QAction>

namespace room_actions_placeholder {

// Calling makeAction from the initializer list works because the RoomActions base, which becomes
// the parent of the actions, is already constructed by then.
DisabledRoomActions::DisabledRoomActions(qint64 roomId, QObject* parent)
    : RoomActions(parent),
      m_roomId(roomId),
      m_copyNickname(makeAction(QStringLiteral("Copy Nickname"))),
      m_copyLastMessage(makeAction(QStringLiteral("Copy Last Message"))),
      m_leaveRoom(makeAction(QStringLiteral("Leave Room"))),
      m_sendFileToRoom(makeAction(QStringLiteral("Send File"))),
      m_sendImageFromClipboard(makeAction(QStringLiteral("Send Image from Clipboard"))),
      m_showOperatorsInvitationList(makeAction(QStringLiteral("Invite Operator"))),
      m_snippingTool(makeAction(QStringLiteral("Snipping Tool"))),
      m_toggleRoomImagePreview(makeAction(QStringLiteral("Show Image Previews"))),
      m_blockVisitorByIP(makeAction(QStringLiteral("Block Visitor by IP")))
{
}

void DisabledRoomActions::fillContextMenu(QMenu*)
{
}

// The new action belongs to the given parent, not to this object; the operator number is not used.
QAction* DisabledRoomActions::createInviteOperatorToRoomAction(qint64, QObject* parent)
{
    auto* action = new QAction(QStringLiteral("Invite"), parent);
    action->setEnabled(false);
    return action;
}

QAction* DisabledRoomActions::makeAction(const QString& text)
{
    auto* action = new QAction(text, this);
    // A disabled action does not emit triggered, so handlers connected to it do not run.
    action->setEnabled(false);
    return action;
}

} // namespace room_actions_placeholder

RoomActions* RoomActions::create(qint64 roomId, ViewContext*, QObject* parent)
{
    return new room_actions_placeholder::DisabledRoomActions(roomId, parent);
}
