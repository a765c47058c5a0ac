/*
 * Runs a chain of checks that each return a refusal at once, so the later ones can rely on the
 * earlier ones: a loaded state, then a room that exists. A message that passes them all is judged
 * by its place among the operator's own messages in that room. Nothing is stored or changed here;
 * ViewContext asks again for each new edit.
 */
#include "view_context/CanMyOperatorEditOwnTextMessagesPermissionChecker.h"

#include "view_context/ViewContext.h"
#include "view_context/impl/ViewContextPhrases.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/TextMessagePool.h"
#include "network_events/Network.h"

#include <QDebug>

CanMyOperatorEditOwnTextMessagesPermissionChecker CanMyOperatorEditOwnTextMessagesPermissionChecker::createFrom(
    ViewContext* viewContext, qint64 roomId, qint64 textMessageId)
{
    using Checker = CanMyOperatorEditOwnTextMessagesPermissionChecker;
    const Model* model = viewContext->model();
    if (viewContext->network()->networkState() != NetworkState(NetworkState::LoggedIn)
        || !model->isOperatorConsoleStateLoaded())
        return Checker(false, ViewContextPhrases::youMustBeLoggedIn());
    if (!model->myOperatorPermissions()->canEditMessages())
        return Checker(false, ViewContextPhrases::editingDisabledByAccountAdmin());
    const Room* room = model->roomPool()->roomByRoomId(roomId);
    if (room == nullptr) {
        const QString text = ModelUtil::roomNotFoundText(roomId);
        qCritical().noquote() << text;
        return Checker(false, text);
    }
    if (room->relationType() != RoomRelationType(RoomRelationType::Talker))
        return Checker(false, QString());
    // A pending proactive room is only a placeholder, which ViewContext deletes when another room
    // is created.
    if (room->isProactive() && room->isProactivePending())
        return Checker(false, QString());

    // The own operator messages in ascending id order; the position of the
    // asked one from the end decides.
    const qint64 myAuthorId = model->myMessageAuthorId();
    int ownCount = 0;
    int foundAt = -1;
    for (const TextMessage& message : room->textMessagePool()->textMessages()) {
        if (message.messageAuthorId() != myAuthorId
            || message.messageType() != TextMessageType(TextMessageType::Operator))
            continue;
        // Taken before the count goes up, so foundAt is a zero-based index among the own messages.
        // It stays -1 for an id that is absent or belongs to another author or message type.
        if (message.textMessageId() == textMessageId)
            foundAt = ownCount;
        ++ownCount;
    }
    // With five own messages, index 2 gives 5 - 2 = 3 and is allowed, while index 1 gives 4 and is
    // refused. An id that was not found ends in the same refusal.
    if (foundAt >= 0 && ownCount - foundAt <= kEditableLatestMessages)
        return Checker(true, QString());
    return Checker(false, ViewContextPhrases::youCanEditThreeLatestMessages());
}
