#pragma once

#include "room_actions/impl/AbstractRoomAction.h"

#include "room_actions/InviteOperatorToRoomRule.h"

#include <QPointer>
#include <QSet>

class Model;
class ModelEvent;

namespace room_actions_impl {

class InviteActionsRefresher;

// "Invite operator to current room": asks the window for the room's
// operator invitation list. Enabled while the list has anyone to offer.
class ShowOperatorsInvitationList : public AbstractRoomAction
{
public:
    ShowOperatorsInvitationList(qint64 roomId, ViewContext* viewContext, QObject* parent);

private:
    void adjust();
    void onTriggered();
};

// "Invite": invites one operator to the room. Enabled, with a tool tip
// that says why or why not, by InviteOperatorToRoomRule.
class InviteOperatorToRoomAction : public AbstractRoomAction
{
public:
    InviteOperatorToRoomAction(qint64 roomId, qint64 operatorNumber, ViewContext* viewContext, QObject* parent);
    ~InviteOperatorToRoomAction() override;

    qint64 operatorNumber() const { return m_operatorNumber; }

    void adjust();

private:
    void onTriggered();

    qint64 m_operatorNumber;
    QPointer<InviteActionsRefresher> m_refresher;
    // What the state was last made of; the tool tip is built only when it changes.
    InviteOperatorToRoomRule::Verdict m_verdict = InviteOperatorToRoomRule::NoRoom;
    QString m_nickName;
    bool m_isAdjusted = false;
};

// Re-evaluates every invite action of one model on the model events that
// can change an invitation (operators, rooms created or deleted, relations,
// statuses, talkers), from one connection to the model instead of one per
// action. A child of the model.
class InviteActionsRefresher : public QObject
{
    Q_OBJECT

public:
    static InviteActionsRefresher* of(Model* model);

    void add(InviteOperatorToRoomAction* action);
    void remove(InviteOperatorToRoomAction* action);

    // Whether an event of this type can change an invitation.
    static bool isInviteEvent(const ModelEvent& event);

private:
    explicit InviteActionsRefresher(Model* model);

    void onModelEvent(const ModelEvent& event);

    QSet<InviteOperatorToRoomAction*> m_actions;
    // Actions that went while the others were being refreshed.
    QSet<InviteOperatorToRoomAction*> m_removedWhileRefreshing;
    QList<InviteOperatorToRoomAction*> m_addedWhileRefreshing;
    bool m_isRefreshing = false;
};

} // namespace room_actions_impl
