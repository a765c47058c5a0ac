#pragma once

#include "room_actions/impl/AbstractRoomAction.h"

namespace room_actions_impl {

// "Copy Nickname": puts the room's display name on the clipboard.
class CopyNicknameAction : public AbstractRoomAction
{
public:
    CopyNicknameAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
};

// "Copy Last Message": puts the text of the room's newest visitor or
// operator message on the clipboard (an empty text when there is none).
class CopyLastMessageAction : public AbstractRoomAction
{
public:
    CopyLastMessageAction(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void onTriggered();
};

} // namespace room_actions_impl
