/*
 * Decides from the model's present state whether an operator can be invited to a room. One
 * function holds the ordered checks; the overload taking ids looks up both objects and passes them
 * on, and canInviteAnyone applies the same checks to the operators in the pool. The verdict also
 * selects the tool tip, so the text and the enabled state of an action agree.
 */
#include "room_actions/impl/InviteOperatorToRoomRule.h"

#include "room_actions/impl/RoomActionsPhrases.h"

#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/Operator.h"

#include "qtaux_widgets_base/common/PlainToolTip.h"

InviteOperatorToRoomRule::Verdict InviteOperatorToRoomRule::verdict(const Model* model, qint64 roomId,
                                                                    qint64 operatorNumber)
{
    return verdict(model, model->roomPool()->roomByRoomId(roomId),
                   model->operatorPool()->operatorByOperatorNumber(operatorNumber));
}

InviteOperatorToRoomRule::Verdict InviteOperatorToRoomRule::verdict(const Model* model, const Room* room,
                                                                    const Operator* op)
{
    // The order matters: the null checks come before the uses of room and op, and IsMe comes
    // before IsOffline, so the logged-in operator is told "is you" whatever their status.
    if (room == nullptr)
        return NoRoom;
    if (room->relationType() != RoomRelationType::Talker)
        return NotTalkerRoom;
    if (op == nullptr)
        return NoOperator;
    if (op->operatorSessionId() == model->myOperatorSessionId())
        return IsMe;
    if (op->presenceStatus() == OperatorPresenceStatus::Offline)
        return IsOffline;
    for (const RoomTalker& talker : room->talkers()) {
        // An operator still listed as a talker but offline in the room may be invited again; only
        // an online one counts as already there.
        if (talker.sessionId() == op->operatorSessionId())
            return talker.isOnline() ? AlreadyInRoom : CanInvite;
    }
    return CanInvite;
}

QString InviteOperatorToRoomRule::toolTip(Verdict verdict, const QString& nickName)
{
    switch (verdict) {
    case IsMe:
        return PlainToolTip::of(RoomActionsPhrases::cannotInviteOperatorIsYou().arg(nickName));
    case IsOffline:
        return PlainToolTip::of(RoomActionsPhrases::cannotInviteOperatorIsOffline().arg(nickName));
    case AlreadyInRoom:
        return PlainToolTip::of(RoomActionsPhrases::cannotInviteOperatorIsAlreadyInRoom().arg(nickName));
    case CanInvite:
        return PlainToolTip::of(RoomActionsPhrases::inviteOperatorNToCurrentRoom().arg(nickName));
    // These three give the general text, and nickName is not used.
    case NoRoom:
    case NotTalkerRoom:
    case NoOperator:
        break;
    }
    return RoomActionsPhrases::inviteOperatorToCurrentRoom();
}

bool InviteOperatorToRoomRule::canInviteAnyone(const Model* model, qint64 roomId)
{
    const Room* room = model->roomPool()->roomByRoomId(roomId);
    if (room == nullptr || room->relationType() != RoomRelationType::Talker)
        return false;
    const OperatorPool* pool = model->operatorPool();
    // A quick way out before the loop. The logged-in operator is counted too: one online and none
    // away makes 1, so nobody is left to invite.
    if (pool->operatorCountByPresenceStatus(OperatorPresenceStatus::Online)
            + pool->operatorCountByPresenceStatus(OperatorPresenceStatus::Away)
        <= 1)
        return false;
    for (const Operator* op : pool->operators()) {
        // Operators already in the room or logged in here pass the status test but not the
        // verdict; the first one who can be invited ends the search.
        if (op->presenceStatus() != OperatorPresenceStatus::Offline && verdict(model, room, op) == CanInvite)
            return true;
    }
    return false;
}
