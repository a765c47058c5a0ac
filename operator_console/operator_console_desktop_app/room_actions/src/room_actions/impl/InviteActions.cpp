#include "room_actions/impl/InviteActions.h"

#include "room_actions/RoomActionsPhrases.h"

#include "view_context/ViewContext.h"

#include "controller/Controller.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/RoomPool.h"
#include "model_entities/Operator.h"
#include "model_events/ModelEvent.h"

#include <QLoggingCategory>

namespace room_actions_impl {

ShowOperatorsInvitationList::ShowOperatorsInvitationList(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::inviteOperatorToCurrentRoom(), parent)
{
    connect(this, &QAction::triggered, this, &ShowOperatorsInvitationList::onTriggered);
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (InviteActionsRefresher::isInviteEvent(event))
            adjust();
    });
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
    m_refresher->add(this);
    adjust();
}

InviteOperatorToRoomAction::~InviteOperatorToRoomAction()
{
    if (m_refresher)
        m_refresher->remove(this);
}

void InviteOperatorToRoomAction::adjust()
{
    const Model* model = viewContext()->model();
    const Operator* op = model->operatorPool()->operatorByOperatorNumber(m_operatorNumber);
    const InviteOperatorToRoomRule::Verdict verdict = InviteOperatorToRoomRule::verdict(model, room(), op);
    const bool enabled = verdict == InviteOperatorToRoomRule::CanInvite;
    const QString& nickName = op != nullptr ? op->nickName() : QString();
    if (m_isAdjusted && verdict == m_verdict && nickName == m_nickName && isEnabled() == enabled)
        return;
    m_isAdjusted = true;
    m_verdict = verdict;
    m_nickName = nickName;
    setEnabled(enabled);
    setToolTip(InviteOperatorToRoomRule::toolTip(verdict, nickName));
}

void InviteOperatorToRoomAction::onTriggered()
{
    const Operator* op = viewContext()->model()->operatorPool()->operatorByOperatorNumber(m_operatorNumber);
    if (op == nullptr) {
        qCritical().noquote() << "Operator not found by operatorNumber: " + QString::number(m_operatorNumber);
        return;
    }
    viewContext()->controller()->sendInvitation(op->operatorSessionId(), roomId());
}

InviteActionsRefresher* InviteActionsRefresher::of(Model* model)
{
    if (auto* refresher = model->findChild<InviteActionsRefresher*>(QString(), Qt::FindDirectChildrenOnly))
        return refresher;
    return new InviteActionsRefresher(model);
}

InviteActionsRefresher::InviteActionsRefresher(Model* model)
    : QObject(model)
{
    connect(model, &Model::modelEvent, this, &InviteActionsRefresher::onModelEvent);
}

void InviteActionsRefresher::add(InviteOperatorToRoomAction* action)
{
    if (m_isRefreshing)
        m_addedWhileRefreshing.append(action);
    else
        m_actions.insert(action);
}

void InviteActionsRefresher::remove(InviteOperatorToRoomAction* action)
{
    if (m_isRefreshing) {
        m_removedWhileRefreshing.insert(action);
        m_addedWhileRefreshing.removeAll(action);
    } else {
        m_actions.remove(action);
    }
}

bool InviteActionsRefresher::isInviteEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::OperatorPoolUpdatedModelEvent:
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomRelationTypeChangedModelEvent:
    case ModelEventType::RoomStatusChangedModelEvent:
    case ModelEventType::TalkersUpdatedModelEvent:
        return true;
    default:
        return false;
    }
}

void InviteActionsRefresher::onModelEvent(const ModelEvent& event)
{
    if (!isInviteEvent(event) || m_isRefreshing)
        return;
    m_isRefreshing = true;
    for (InviteOperatorToRoomAction* action : std::as_const(m_actions)) {
        if (m_removedWhileRefreshing.isEmpty() || !m_removedWhileRefreshing.contains(action))
            action->adjust();
    }
    m_isRefreshing = false;
    for (InviteOperatorToRoomAction* action : std::as_const(m_removedWhileRefreshing))
        m_actions.remove(action);
    m_removedWhileRefreshing.clear();
    for (InviteOperatorToRoomAction* action : std::as_const(m_addedWhileRefreshing))
        m_actions.insert(action);
    m_addedWhileRefreshing.clear();
}

} // namespace room_actions_impl
