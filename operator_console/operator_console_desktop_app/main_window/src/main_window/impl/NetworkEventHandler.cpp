/*
 * Turns the events of the profile's network connection into actions on the model, the views and
 * the login boxes. Every event enters through onNetworkEvent(), which picks a handler by the
 * event's type. Connection changes are judged by the network's current state, and the three login
 * failures that open a box share one popup key.
 */
#include "main_window/impl/NetworkEventHandler.h"

#include "main_window/MainWindow.h"
#include "main_window/impl/LoginErrorMessageBoxes.h"

#include "chat_server_event_handler/ChatServerEventHandler.h"
#include "live_update/LiveUpdate.h"
#include "model_core/Model.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/InvalidLoginInfoNetworkEvent.h"
#include "network_events/Network.h"
#include "network_events/NetworkStateChangedNetworkEvent.h"
#include "network_events/NoSecureChatServerNetworkEvent.h"
#include "network_events/OperatorLoginErrorNetworkEvent.h"
#include "network_events/ServerUnavailableErrorNetworkEvent.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "view_context/CoreActions.h"
#include "view_context/CurrentViewIndex.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QDebug>

namespace main_window_impl {

NetworkEventHandler::NetworkEventHandler(ViewContext* viewContext, QObject* parent)
    : QObject(parent)
    , m_viewContext(viewContext)
{
    setObjectName(QStringLiteral("NetworkEventHandler"));
    // Direct: the handler reads the event as its concrete class.
    connect(m_viewContext->network(), &Network::networkEvent, this, &NetworkEventHandler::onNetworkEvent);
}

void NetworkEventHandler::onNetworkEvent(const NetworkEvent& networkEvent)
{
    // The casts below are unchecked, so each case must name the very class it casts to; a new
    // event type needs both its case and its matching cast.
    switch (networkEvent.type().value()) {
    case NetworkEventType::ChatServerNetworkEvent:
        handleChatServerEvent(static_cast<const ChatServerNetworkEvent&>(networkEvent));
        break;
    case NetworkEventType::NetworkStateChangedNetworkEvent:
        handle(static_cast<const NetworkStateChangedNetworkEvent&>(networkEvent));
        break;
    case NetworkEventType::InvalidLoginInfoNetworkEvent:
        handleInvalidLoginInfo(static_cast<const InvalidLoginInfoNetworkEvent&>(networkEvent));
        break;
    case NetworkEventType::OperatorLoginErrorNetworkEvent:
        handle(static_cast<const OperatorLoginErrorNetworkEvent&>(networkEvent));
        break;
    case NetworkEventType::ServerUnavailableErrorNetworkEvent:
        handle(static_cast<const ServerUnavailableErrorNetworkEvent&>(networkEvent));
        break;
    case NetworkEventType::NoSecureChatServerNetworkEvent:
        handle(static_cast<const NoSecureChatServerNetworkEvent&>(networkEvent));
        break;
    // Event types without a case are dropped without a log entry, unlike an unknown network state
    // further down.
    default:
        break;
    }
}

void NetworkEventHandler::handleChatServerEvent(const ChatServerNetworkEvent& event)
{
    // The event's name and arguments go on as they came; nothing is parsed here.
    m_viewContext->chatServerEventHandler()->onChatServerEvent(event.eventName(), event.argsString());
}

void NetworkEventHandler::handleInvalidLoginInfo(const InvalidLoginInfoNetworkEvent&)
{
    // Uses the shared login/logout action, so invalid login data takes the same road as the
    // operator's own use of that action.
    m_viewContext->coreActions()->loginLogoutAction()->trigger();
}

void NetworkEventHandler::handle(const NetworkStateChangedNetworkEvent&)
{
    Network* network = m_viewContext->network();
    // The state is asked of the network and not taken from the event, so the handler acts on the
    // state that holds now.
    const NetworkState state = network->networkState();
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        // A temporary failure is treated like a steady offline state: the model is reset in both
        // cases. Reconnecting is not among them and leaves the model as it is.
        m_viewContext->model()->reset();
        m_viewContext->setCurrentView(CurrentViewIndex::Chats);
        break;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // Checked at each step from fetching the configuration to being logged in, so an update
        // detected halfway through a login ends the session at the next state change.
        if (LiveUpdate::instance()->isCriticalUpdateDetected())
            network->logout();
        break;
    default:
        // Reached when a state is added to NetworkState without being given a branch here.
        qCritical().noquote() << "Unhandled NetworkState:" << state.name();
        break;
    }
}

void NetworkEventHandler::handle(const OperatorLoginErrorNetworkEvent& event)
{
    const QString message = event.message();
    ViewContext* viewContext = m_viewContext;
    // The factory captures copies of the text and the view context pointer, so it does not depend
    // on the event, which is held only by reference.
    ToolWidget::popup([message, viewContext]() { return new OperatorLoginErrorMessageBox(message, viewContext); },
                      m_viewContext->mainWindow(), boxKey());
}

void NetworkEventHandler::handle(const ServerUnavailableErrorNetworkEvent& event)
{
    const QString accountName = event.accountName();
    const QString moreInfoUrl = event.moreInfoUrl();
    ViewContext* viewContext = m_viewContext;
    ToolWidget::popup(
        [accountName, moreInfoUrl, viewContext]() {
            return new NoSuchAccountMessageBox(accountName, moreInfoUrl, viewContext);
        },
        m_viewContext->mainWindow(), boxKey());
}

void NetworkEventHandler::handle(const NoSecureChatServerNetworkEvent& event)
{
    const QString accountName = event.accountName();
    ViewContext* viewContext = m_viewContext;
    ToolWidget::popup([accountName, viewContext]() { return new NoSecureChatServerMessageBox(accountName, viewContext); },
                      m_viewContext->mainWindow(), boxKey());
}

ToolWidgetKey NetworkEventHandler::boxKey()
{
    // The key is built from one fixed text, so all three handle() overloads that open a box pass
    // an equal key, whichever error came first.
    return ToolWidgetKey(
        StringUtil::fullClassNameFromFullMethodName(QStringLiteral("main_window_impl::NetworkEventHandler::handle")));
}

} // namespace main_window_impl
