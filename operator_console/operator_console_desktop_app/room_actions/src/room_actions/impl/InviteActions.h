#pragma once

#include "room_actions/impl/AbstractRoomAction.h"

#include "room_actions/impl/InviteOperatorToRoomRule.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>

class Model;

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
// that says why or why not, by InviteOperatorToRoomRule; kept current by the
// model's InviteActionsRefresher while something follows the action: a
// widget shows it, or a receiver is connected to one of its signals (a
// button or menu that mirrors it), or since it was first triggered. An
// action that nothing follows is brought up to date when something starts
// to follow it and when it is triggered, so a view never shows, and a
// trigger never acts on, an old verdict.
class InviteOperatorToRoomAction : public AbstractRoomAction
{
public:
    InviteOperatorToRoomAction(qint64 roomId, qint64 operatorNumber, ViewContext* viewContext, QObject* parent);
    ~InviteOperatorToRoomAction() override;

    qint64 operatorNumber() const { return m_operatorNumber; }
    // Shown by a widget or connected to by another object.
    bool isFollowed() const;

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    friend class InviteActionsRefresher;

    void onTriggered();

    qint64 m_operatorNumber;
    QPointer<InviteActionsRefresher> m_refresher;
    // The action's place in the refresher's list of its room.
    qsizetype m_refresherIndex = -1;
    // Set by the first connection of another object; the action's own
    // connections, made while it is built, do not count.
    bool m_hasFollowers = false;
    bool m_isBuilt = false;
};

// Re-evaluates the invite actions of one model on the model events that can
// change an invitation (operators, rooms created or deleted, relations,
// statuses, talkers), from one connection instead of one per action. Actions are kept by room, so each room is looked up once per
// event, and an action is touched only when its verdict or the operator's
// nickname changed. Changing a QAction's state costs Qt two events and
// three signals, so only the actions that something follows are brought up
// to date at once; the others keep what they show and catch up when they
// are followed or triggered (a busy account holds an action per room and
// operator, of which a view shows a few). A child of the model.
class InviteActionsRefresher : public QObject
{
    Q_OBJECT

public:
    static InviteActionsRefresher* of(Model* model);

    // Takes the action in and gives it its state.
    void add(InviteOperatorToRoomAction* action);
    void remove(InviteOperatorToRoomAction* action);
    // Gives an action that nothing followed its current state.
    void catchUp(InviteOperatorToRoomAction* action);

private:
    struct Entry
    {
        InviteOperatorToRoomAction* action;
        InviteOperatorToRoomRule::Verdict verdict;
        QString nickName;
    };

    explicit InviteActionsRefresher(Model* model);

    void refreshAll();
    void refreshRoom(qint64 roomId, QList<Entry>& entries);
    // Sets the action's state when it differs from what the entry says it is.
    void apply(Entry& entry, const Room* room, bool force);
    Entry* entryOf(InviteOperatorToRoomAction* action);
    const QString& toolTip(InviteOperatorToRoomRule::Verdict verdict, qint64 operatorNumber, const QString& nickName);

    Model* m_model;
    QHash<qint64, QList<Entry>> m_entriesByRoom;
    // Tool tips made during one refresh, by operator and verdict: every room
    // shows the same text for the same operator.
    QHash<QPair<qint64, int>, QString> m_toolTips;
    bool m_isRefreshing = false;
    // Rooms whose lists lost actions during a refresh (their places hold null).
    QSet<qint64> m_roomsToCompact;
    // Actions made during a refresh, taken in after it.
    QList<InviteOperatorToRoomAction*> m_addedWhileRefreshing;
};

} // namespace room_actions_impl
