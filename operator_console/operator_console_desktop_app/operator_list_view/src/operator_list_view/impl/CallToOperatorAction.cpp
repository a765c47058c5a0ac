/*
 * Keeps one action in step with the selected operator and runs it. Selection, current room and
 * model events all lead to updateState(), which works out text, tip and enabled state afresh.
 * onTriggered() looks up the operator and the private room again and then either switches rooms or
 * sends the call command.
 */
#include "operator_list_view/impl/CallToOperatorAction.h"

#include "operator_list_view/impl/OperatorListViewPhrases.h"
#include "operator_list_view/impl/OperatorTableView.h"
#include "operator_list_view/impl/PrivateRoom.h"

#include "qtaux_widgets_base/common/PlainToolTip.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/model_entities/Operator.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkCommandFactory.h"
#include "view_context/ViewContext.h"

#include <QDebug>
#include <QItemSelectionModel>

namespace operator_list_view_impl {

CallToOperatorAction::CallToOperatorAction(ViewContext* viewContext, OperatorTableView* view, QObject* parent)
    : QAction(parent)
    , m_viewContext(viewContext)
    , m_operatorTableView(view)
{
    // The lambda drops whatever arguments the signal has, as updateState() takes none.
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this] { updateState(); });
    connect(viewContext->model(), &Model::modelEvent, this, &CallToOperatorAction::onModelEvent);
    connect(this, &QAction::triggered, this, &CallToOperatorAction::onTriggered);
    // The view needs its model before this action is made: the selection model comes with it, and
    // a later setModel() would replace it and leave this connection behind.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CallToOperatorAction::updateState);
    updateState();
}

void CallToOperatorAction::updateState()
{
    using P = OperatorListViewPhrases;
    setText(P::call());
    // Disabled first, so the early returns below need to set no more than a tip with the reason.
    setEnabled(false);
    const Operator* op = m_operatorTableView->selectedOperator();
    if (op == nullptr) {
        setToolTip(P::cannotCallNoOperatorSelected());
        return;
    }
    const QString nick = op->nickName();
    // Nicks come from outside, and Qt may read a tip with tags in it as rich text, so the finished
    // phrase goes through PlainToolTip.
    const auto tip = [&nick](const QString& phrase) { return PlainToolTip::of(phrase.arg(nick)); };
    Model* model = m_viewContext->model();
    // Checked before the presence status, so an existing private room can be opened even if the
    // operator is offline.
    if (Room* room = privateRoomWith(model, op)) {
        if (room == m_viewContext->currentRoom()) {
            setToolTip(tip(P::cannotCallAlreadyInCurrentRoom()));
            return;
        }
        setText(P::room());
        setToolTip(tip(P::switchToPrivateRoomWithOperator()));
        setEnabled(true);
        return;
    }
    if (op->presenceStatus().value() == OperatorPresenceStatus::Offline) {
        setToolTip(tip(P::cannotCallOffline()));
        return;
    }
    // The own operator is recognised by session, not by number or nick.
    if (op->operatorSessionId() == model->myOperatorSessionId()) {
        setToolTip(tip(P::cannotCallYourself()));
        return;
    }
    setToolTip(tip(P::callToOperator()));
    setEnabled(true);
}

void CallToOperatorAction::onModelEvent(const ModelEvent& event)
{
    // These events can change the operator's data or whether a private room exists. Other events
    // are ignored to avoid needless work.
    switch (event.type().value()) {
    case ModelEventType::OperatorPoolUpdatedModelEvent:
    case ModelEventType::RoomDeletedModelEvent:
    case ModelEventType::RoomCreatedModelEvent:
    case ModelEventType::RoomStatusChangedModelEvent:
    case ModelEventType::TalkersUpdatedModelEvent:
        updateState();
        break;
    default:
        break;
    }
}

void CallToOperatorAction::onTriggered()
{
    const Operator* op = m_operatorTableView->selectedOperator();
    // No operator pointer is kept between updates, so the selection is read anew and may be empty.
    if (op == nullptr) {
        qCritical() << "No selected operator";
        return;
    }
    // The same test as in updateState(), so a trigger does what the text promised: "Room" switches
    // and sends nothing to the server.
    if (Room* room = privateRoomWith(m_viewContext->model(), op)) {
        m_viewContext->setCurrentRoomId(room->roomId());
        return;
    }
    m_viewContext->network()->sendCommandToServer(
        NetworkCommandFactory::createCallOperatorCommand(op->operatorSessionId()));
}

} // namespace operator_list_view_impl
