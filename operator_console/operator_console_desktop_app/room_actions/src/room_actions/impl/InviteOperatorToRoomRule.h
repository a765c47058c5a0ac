#pragma once

#include <QString>

class Model;
class Operator;
class Room;

// Whether an operator can be invited to a room, and why not: the rule of
// the room's invite actions and of its invitation list, for every view that
// offers invitations. Plain functions over the model; nothing is cached.
class InviteOperatorToRoomRule
{
public:
    // The reasons in the order they are checked; CanInvite when none holds.
    enum Verdict
    {
        NoRoom,
        NotTalkerRoom,
        NoOperator,
        IsMe,
        IsOffline,
        AlreadyInRoom,
        CanInvite,
    };

    static Verdict verdict(const Model* model, qint64 roomId, qint64 operatorNumber);
    // With the room and the operator already looked up (either may be null).
    static Verdict verdict(const Model* model, const Room* room, const Operator* op);

    // The tool tip of an invite action: why the operator cannot be invited,
    // or what inviting does; "Invite operator to current room" without an
    // operator. The nickname shows as typed (PlainToolTip).
    static QString toolTip(Verdict verdict, const QString& nickName);

    // Whether the room's invitation list has anyone to offer: a talker room,
    // at least two operators online or away (the logged-in one included),
    // and one of them who can be invited.
    static bool canInviteAnyone(const Model* model, qint64 roomId);
};
