#pragma once

#include <QObject>

class QAction;
class QMenu;
class ViewContext;

// The actions of one room, made on demand through
// ViewContext::createRoomActionsRequested and owned by the ViewContext until
// the room is deleted from the model. Each getter returns the same action on
// every call, owned by the set.
class RoomActions : public QObject
{
public:
    explicit RoomActions(QObject* parent)
        : QObject(parent)
    {
    }

    // A new action set of the room; made by the room tools.
    static RoomActions* create(qint64 roomId, ViewContext* viewContext, QObject* parent);

    virtual qint64 roomId() const = 0;
    virtual QAction* copyNicknameAction() = 0;
    virtual QAction* copyLastMessageAction() = 0;
    virtual QAction* leaveRoomAction() = 0;
    virtual QAction* sendFileToRoomAction() = 0;
    virtual QAction* sendImageFromClipboardAction() = 0;
    virtual QAction* showOperatorsInvitationListAction() = 0;
    virtual QAction* snippingToolAction() = 0;
    virtual QAction* toggleRoomImagePreviewAction() = 0;
    virtual QAction* blockVisitorByIPAction() = 0;
    // Adds the room's actions, with separators, to the menu; they stay owned by the set.
    virtual void fillContextMenu(QMenu* menu) = 0;
    // A new action, owned by parent, that invites the operator with that number to this room.
    virtual QAction* createInviteOperatorToRoomAction(qint64 operatorNumber, QObject* parent) = 0;
};
