/*
 * Offers Online and Away as checkable actions whose state is derived from the network and the
 * model. A trigger only passes the wish to the controller. adjust() runs once at construction and
 * again on each own-presence or network-state event, and recomputes both the enabled state and the
 * check mark. The two subclasses differ only in the flag and the text they pass.
 */
#include "core_actions/impl/PresenceStatusAction.h"

#include "controller/Controller.h"
#include "core_actions/impl/CoreActionsPhrases.h"
#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkEvent.h"
#include "view_context/ViewContext.h"

#include <QDebug>

namespace core_actions_impl {

PresenceStatusAction::PresenceStatusAction(ViewContext* viewContext, bool isAway, const QString& text,
                                           QObject* parent)
    : QAction(text, parent)
    , m_viewContext(viewContext)
    , m_isAway(isAway)
{
    setCheckable(true);
    connect(this, &QAction::triggered, this, [this] { onTriggered(); });
    connect(m_viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::MyOperatorPresenceStatusChangedModelEvent)
            adjust();
    });
    connect(m_viewContext->network(), &Network::networkEvent, this, [this](const NetworkEvent& event) {
        if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
            adjust();
    });
    adjust();
}

void PresenceStatusAction::adjust()
{
    const bool isEnabled = m_viewContext->network()->networkState().isLoggedInOrReconnecting();
    const bool isAwayNow = m_viewContext->model()->myPresenceStatus().value() == OperatorPresenceStatus::Away;
    setEnabled(isEnabled);
    // Any status but Away counts as not away. With Offline, isAwayNow is false, so the Online
    // action (m_isAway false) is checked and the Away action is not. While disabled, neither is
    // checked.
    setChecked(isEnabled && isAwayNow == m_isAway);
}

void PresenceStatusAction::onTriggered()
{
    qDebug().noquote() << "Changing operator presence status to:"
                       << (m_isAway ? QStringLiteral("Away") : QStringLiteral("Online"));
    // QAction has already set its own mark when it emits triggered; nothing here takes that back,
    // so the next adjust() settles it.
    m_viewContext->controller()->setManualAway(m_isAway);
}

SetPresenceStatusToOnlineAction::SetPresenceStatusToOnlineAction(ViewContext* viewContext, QObject* parent)
    : PresenceStatusAction(viewContext, false, CoreActionsPhrases::online(), parent)
{
}

SetPresenceStatusToAwayAction::SetPresenceStatusToAwayAction(ViewContext* viewContext, QObject* parent)
    : PresenceStatusAction(viewContext, true, CoreActionsPhrases::away(), parent)
{
}

} // namespace core_actions_impl
