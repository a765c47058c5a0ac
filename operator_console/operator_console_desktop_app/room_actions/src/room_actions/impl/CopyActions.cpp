/*
 * Both actions ask for their room when triggered, not when built, and replace the clipboard's
 * content with text taken from it.
 */
#include "room_actions/impl/CopyActions.h"

#include "room_actions/impl/RoomActionsPhrases.h"

#include "model_core/Room.h"
#include "model_core/TextMessagePool.h"
#include "model_core/model_entities/TextMessage.h"

#include <QClipboard>
#include <QGuiApplication>

namespace room_actions_impl {

CopyNicknameAction::CopyNicknameAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::copyNickname(), parent)
{
    connect(this, &QAction::triggered, this, &CopyNicknameAction::onTriggered);
}

void CopyNicknameAction::onTriggered()
{
    // The room can be gone by the time of the click; the clipboard then keeps what it held.
    if (const Room* r = room())
        QGuiApplication::clipboard()->setText(r->displayName());
}

CopyLastMessageAction::CopyLastMessageAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::copyLastMessage(), parent)
{
    connect(this, &QAction::triggered, this, &CopyLastMessageAction::onTriggered);
}

void CopyLastMessageAction::onTriggered()
{
    // Only a missing room leaves the clipboard alone: an empty message text still overwrites it.
    if (const Room* r = room())
        QGuiApplication::clipboard()->setText(r->textMessagePool()->lastNonSystemTextMessage().text());
}

} // namespace room_actions_impl
