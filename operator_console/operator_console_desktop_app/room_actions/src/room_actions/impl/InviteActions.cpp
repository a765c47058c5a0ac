/*
 * Keeps the invite actions in step with the model and sends the invitation when one is triggered.
 * An InviteOperatorToRoomAction registers with its model's refresher on construction and leaves it
 * on destruction. On a model event the refresher walks its lists by room, asks
 * InviteOperatorToRoomRule for a verdict and updates the followed actions whose verdict or
 * nickname changed. Setting an action's state emits signals whose handlers may create or destroy
 * actions, so additions and removals during a refresh are put off until the walk ends.
 */
#include "room_actions/impl/InviteActions.h"

#include "room_actions/impl/RoomActionModelEvents.h"

#include "room_actions/impl/RoomActionsPhrases.h"

#include "view_context/ViewContext.h"

#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/RoomPool.h"
#include "model_core/model_entities/Operator.h"

#include <QLoggingCategory>
#include <QThread>

#include <utility>

namespace room_actions_impl {

ShowOperatorsInvitationList::ShowOperatorsInvitationList(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::inviteOperatorToCurrentRoom(), parent)
{
    connect(this, &QAction::triggered, this, &ShowOperatorsInvitationList::onTriggered);
    connect(RoomActionModelEvents::of(viewContext->model()), &RoomActionModelEvents::invitationsMayHaveChanged, this,
            &ShowOperatorsInvitationList::adjust);
    adjust();
}

void ShowOperatorsInvitationList::adjust()
{
    setEnabled(InviteOperatorToRoomRule::canInviteAnyone(viewContext()->model(), roomId()));
}

void ShowOperatorsInvitationList::onTriggered()
{
    emit viewContext()->chooseAndInviteOperatorToRoom(roomId());
}

InviteOperatorToRoomAction::InviteOperatorToRoomAction(qint64 roomId, qint64 operatorNumber,
                                                       ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::invite(), parent)
    , m_operatorNumber(operatorNumber)
    , m_refresher(InviteActionsRefresher::of(viewContext->model()))
{
    connect(this, &QAction::triggered, this, &InviteOperatorToRoomAction::onTriggered);
    // add() comes before m_isBuilt is set: the connection to triggered above also reaches
    // connectNotify, and it must not count as a follower.
    m_refresher->add(this);
    m_isBuilt = true;
}

InviteOperatorToRoomAction::~InviteOperatorToRoomAction()
{
    // The refresher is a child of the model and may be destroyed before the action; the QPointer
    // is null then.
    if (m_refresher)
        m_refresher->remove(this);
}

bool InviteOperatorToRoomAction::isFollowed() const
{
    // associatedObjects() covers widgets the action was added to. m_hasFollowers is never reset,
    // so an action once connected to stays followed even after a disconnect.
    return m_hasFollowers || !associatedObjects().isEmpty();
}

// A widget that mirrors an action connects to it before it reads the
// action's state: the state is current by then. Qt calls this after the
// connection is made, with no lock held, on the connecting thread.
void InviteOperatorToRoomAction::connectNotify(const QMetaMethod& signal)
{
    AbstractRoomAction::connectNotify(signal);
    // connectNotify runs on the connecting thread, while the action and the refresher's lists may
    // be touched only on the action's own thread.
    if (!m_isBuilt || thread() != QThread::currentThread())
        return;
    m_hasFollowers = true;
    if (m_refresher)
        m_refresher->catchUp(this);
}

// Whoever triggers the action uses it: it is kept current from now on.
void InviteOperatorToRoomAction::onTriggered()
{
    m_hasFollowers = true;
    // An action that nothing followed may still be enabled by an old verdict, so the state is
    // renewed before isEnabled() is asked.
    if (m_refresher)
        m_refresher->catchUp(this);
    if (!isEnabled())
        return;
    // The action stores the operator number but the invitation needs the session id, so the
    // operator is looked up at the moment of the click.
    const Operator* op = viewContext()->model()->operatorPool()->operatorByOperatorNumber(m_operatorNumber);
    if (op == nullptr) {
        qCritical().noquote() << "Operator not found by operatorNumber: " + QString::number(m_operatorNumber);
        return;
    }
    viewContext()->controller()->sendInvitation(op->operatorSessionId(), roomId());
}

InviteActionsRefresher* InviteActionsRefresher::of(Model* model)
{
    // The model's child list serves as the registry: the constructor parents the refresher to the
    // model, so later calls find it here.
    if (auto* refresher = model->findChild<InviteActionsRefresher*>(QString(), Qt::FindDirectChildrenOnly))
        return refresher;
    return new InviteActionsRefresher(model);
}

InviteActionsRefresher::InviteActionsRefresher(Model* model)
    : QObject(model)
    , m_model(model)
{
    connect(RoomActionModelEvents::of(model), &RoomActionModelEvents::invitationsMayHaveChanged, this,
            &InviteActionsRefresher::refreshAll);
}

void InviteActionsRefresher::add(InviteOperatorToRoomAction* action)
{
    // refreshAll holds an iterator into the hash and a reference to a list; inserting now could
    // rehash the one or reallocate the other.
    if (m_isRefreshing) {
        m_addedWhileRefreshing.append(action);
        return;
    }
    QList<Entry>& entries = m_entriesByRoom[action->roomId()];
    action->m_refresherIndex = entries.size();
    // The verdict and nickname are placeholders; the forced apply() below replaces them and sets
    // the action's state even if they happen to match.
    entries.append(Entry{action, InviteOperatorToRoomRule::NoRoom, QString()});
    apply(entries.last(), m_model->roomPool()->roomByRoomId(action->roomId()), true);
    // The cache key holds no nickname, so a text kept beyond this call could show an old name
    // later.
    m_toolTips.clear();
}

InviteActionsRefresher::Entry* InviteActionsRefresher::entryOf(InviteOperatorToRoomAction* action)
{
    auto it = m_entriesByRoom.find(action->roomId());
    if (it == m_entriesByRoom.end())
        return nullptr;
    const qsizetype index = action->m_refresherIndex;
    // The stored index is checked against the list. An action still waiting in
    // m_addedWhileRefreshing has index -1, so it yields null and gets its state from add()
    // afterwards.
    if (index < 0 || index >= it->size() || it->at(index).action != action)
        return nullptr;
    return &(*it)[index];
}

// Forced: the action may have been turned off by its room's destruction
// since. Qt leaves an action untouched when a setter brings no change.
void InviteActionsRefresher::catchUp(InviteOperatorToRoomAction* action)
{
    Entry* entry = entryOf(action);
    if (entry == nullptr)
        return;
    apply(*entry, m_model->roomPool()->roomByRoomId(action->roomId()), true);
    // During a refresh the cached texts are still in use, and refreshAll clears them at its end.
    if (!m_isRefreshing)
        m_toolTips.clear();
}

void InviteActionsRefresher::remove(InviteOperatorToRoomAction* action)
{
    if (m_addedWhileRefreshing.removeOne(action))
        return;
    Entry* entry = entryOf(action);
    if (entry == nullptr)
        return;
    if (m_isRefreshing) {
        // The slot is emptied rather than removed, so the positions that refreshRoom is stepping
        // through do not shift.
        entry->action = nullptr;
        m_roomsToCompact.insert(action->roomId());
        return;
    }
    // Swap with the last, so removal stays constant-time.
    auto it = m_entriesByRoom.find(action->roomId());
    QList<Entry>& entries = it.value();
    const qsizetype index = action->m_refresherIndex;
    // With A, B, C and A removed, C is copied to place 0, its index goes from 2 to 0, and the list
    // becomes C, B. The order within a room is therefore not kept.
    if (index != entries.size() - 1) {
        entries[index] = entries.last();
        entries[index].action->m_refresherIndex = index;
    }
    entries.removeLast();
    if (entries.isEmpty())
        m_entriesByRoom.erase(it);
}

void InviteActionsRefresher::refreshAll()
{
    // A handler run by a refresh can lead back here; the nested call returns at once and leaves
    // the walk in progress undisturbed.
    if (m_isRefreshing)
        return;
    m_isRefreshing = true;
    for (auto it = m_entriesByRoom.begin(); it != m_entriesByRoom.end(); ++it)
        refreshRoom(it.key(), it.value());
    m_isRefreshing = false;
    m_toolTips.clear();
    // Drops the emptied slots and renumbers the rest, since entryOf() relies on the index: of A,
    // null, C, the action C moves from 2 to 1.
    for (qint64 roomId : std::as_const(m_roomsToCompact)) {
        QList<Entry>& entries = m_entriesByRoom[roomId];
        entries.removeIf([](const Entry& entry) { return entry.action == nullptr; });
        for (qsizetype i = 0; i < entries.size(); ++i)
            entries[i].action->m_refresherIndex = i;
        if (entries.isEmpty())
            m_entriesByRoom.remove(roomId);
    }
    m_roomsToCompact.clear();
    // m_isRefreshing is already false, so add() takes these in directly instead of queueing them
    // again.
    const QList<InviteOperatorToRoomAction*> added = std::exchange(m_addedWhileRefreshing, {});
    for (InviteOperatorToRoomAction* action : added)
        add(action);
}

void InviteActionsRefresher::refreshRoom(qint64 roomId, QList<Entry>& entries)
{
    const Room* room = nullptr;
    bool roomLookedUp = false;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.action == nullptr || !entry.action->isFollowed())
            continue;
        // The room is looked up at the first followed action, so a room without one costs no
        // lookup.
        if (!roomLookedUp) {
            room = m_model->roomPool()->roomByRoomId(roomId);
            roomLookedUp = true;
        }
        apply(entry, room, false);
    }
}

void InviteActionsRefresher::apply(Entry& entry, const Room* room, bool force)
{
    const qint64 operatorNumber = entry.action->operatorNumber();
    const Operator* op = m_model->operatorPool()->operatorByOperatorNumber(operatorNumber);
    const InviteOperatorToRoomRule::Verdict verdict = InviteOperatorToRoomRule::verdict(m_model, room, op);
    static const QString noNickName;
    const QString& nickName = op != nullptr ? op->nickName() : noNickName;
    // isSharedWith() compares only the data pointers, which settles the usual unchanged nickname
    // without comparing characters.
    if (!force && verdict == entry.verdict && (entry.nickName.isSharedWith(nickName) || entry.nickName == nickName))
        return;
    entry.verdict = verdict;
    entry.nickName = nickName;
    InviteOperatorToRoomAction* action = entry.action;
    action->setEnabled(verdict == InviteOperatorToRoomRule::CanInvite);
    action->setToolTip(toolTip(verdict, operatorNumber, nickName));
}

const QString& InviteActionsRefresher::toolTip(InviteOperatorToRoomRule::Verdict verdict, qint64 operatorNumber,
                                               const QString& nickName)
{
    // An operator who is offline in 50 rooms needs one text instead of 50. This holds only while
    // nicknames stand still, hence the clearing after each use.
    const QPair<qint64, int> key(operatorNumber, int(verdict));
    auto it = m_toolTips.find(key);
    if (it == m_toolTips.end())
        it = m_toolTips.insert(key, InviteOperatorToRoomRule::toolTip(verdict, nickName));
    return it.value();
}

} // namespace room_actions_impl
