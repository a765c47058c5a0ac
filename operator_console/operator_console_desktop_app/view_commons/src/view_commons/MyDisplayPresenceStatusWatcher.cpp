/*
 * Keeps one display status up to date from the network state and the operator's own presence. Both
 * event handlers lead to refresh(), which composes the status anew and signals only a real change.
 */
#include "view_commons/MyDisplayPresenceStatusWatcher.h"

#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/model_events/ModelEvent.h"
#include "network_events/Network.h"

#include <QDebug>

MyDisplayPresenceStatusWatcher* MyDisplayPresenceStatusWatcher::instance(ViewContext* viewContext)
{
    // The watcher is a child of the context, so the first call creates it, later calls find it,
    // and it goes with the context.
    auto* found = viewContext->findChild<MyDisplayPresenceStatusWatcher*>(QString(), Qt::FindChildrenRecursively);
    if (found != nullptr)
        return found;
    return new MyDisplayPresenceStatusWatcher(viewContext);
}

MyDisplayPresenceStatusWatcher::MyDisplayPresenceStatusWatcher(ViewContext* viewContext)
    : QObject(viewContext)
    , m_viewContext(viewContext)
{
    qRegisterMetaType<MyDisplayPresenceStatus>();
    connect(viewContext->model(), &Model::modelEvent, this, &MyDisplayPresenceStatusWatcher::onModelEvent);
    connect(viewContext->network(), &Network::networkEvent, this, &MyDisplayPresenceStatusWatcher::onNetworkEvent);
    refresh();
}

// Presence counts only while logged in; in the other states the network state alone decides.
MyDisplayPresenceStatus MyDisplayPresenceStatusWatcher::compose(const NetworkState& networkState) const
{
    switch (networkState.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        return MyDisplayPresenceStatus::Offline;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
        return MyDisplayPresenceStatus::Connecting;
    case NetworkState::Authenticating:
        return MyDisplayPresenceStatus::Authenticating;
    case NetworkState::LoggedIn:
        switch (m_viewContext->model()->myPresenceStatus().value()) {
        case OperatorPresenceStatus::Online:
            return MyDisplayPresenceStatus::Online;
        case OperatorPresenceStatus::Offline:
            // Not reported by the server yet.
            return MyDisplayPresenceStatus::Authenticating;
        case OperatorPresenceStatus::Away:
            return MyDisplayPresenceStatus::Away;
        }
        // An unknown presence value leaves the inner switch here and ends in the log entry and
        // Offline below.
        break;
    case NetworkState::Reconnecting:
        return MyDisplayPresenceStatus::Reconnecting;
    }
    qCritical().noquote() << "Unhandled case:" << networkState.name();
    return MyDisplayPresenceStatus::Offline;
}

void MyDisplayPresenceStatusWatcher::refresh()
{
    const MyDisplayPresenceStatus status = compose(m_viewContext->network()->networkState());
    // On login the state goes from Authenticating to LoggedIn while the presence is still Offline;
    // both compose to Authenticating, so nothing is signalled until the presence arrives.
    if (status == m_status)
        return;
    const MyDisplayPresenceStatus old = m_status;
    // Stored before the signal, so that slots which read the watcher see the new status and get
    // the old one as the argument.
    m_status = status;
    emit changed(old);
}

void MyDisplayPresenceStatusWatcher::onModelEvent(const ModelEvent& event)
{
    if (event.type() == ModelEventType::MyOperatorPresenceStatusChangedModelEvent)
        refresh();
}

void MyDisplayPresenceStatusWatcher::onNetworkEvent(const NetworkEvent& event)
{
    if (event.type() == NetworkEventType(NetworkEventType::NetworkStateChangedNetworkEvent))
        refresh();
}
