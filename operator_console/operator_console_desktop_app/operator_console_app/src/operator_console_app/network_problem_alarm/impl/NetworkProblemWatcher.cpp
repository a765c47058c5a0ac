/*
 * Turns raw network events into a confirmed problem that has to outlast a delay. A state event
 * classifies the connection at that moment: no problem clears the stored one and the timer at
 * once, while a problem only arms the single-shot timer. When it runs out, the connection is
 * classified again, and that second result is stored and, if still a problem, signalled. So a
 * short drop that recovers with an event in time is not reported.
 */
#include "operator_console_app/network_problem_alarm/impl/NetworkProblemWatcher.h"

#include "view_context/ViewContext.h"

#include "config/LoginConfig.h"
#include "network_events/Network.h"

#include <QTimer>

namespace operator_console_app_impl {

namespace network_problem_watcher_cpp {

    const QString objectName = QStringLiteral("NetworkProblemWatcher");

} // namespace network_problem_watcher_cpp

NetworkProblemWatcher* NetworkProblemWatcher::getOrCreate(QObject* window, ViewContext* viewContext)
{
    // The constructor makes the watcher a child of the window and gives it this name, so later
    // calls for the same window find the first one instead of connecting a second to the network.
    auto* found = window->findChild<NetworkProblemWatcher*>(network_problem_watcher_cpp::objectName,
                                                            Qt::FindChildrenRecursively);
    if (found != nullptr)
        return found;
    return new NetworkProblemWatcher(window, viewContext);
}

NetworkProblemWatcher::NetworkProblemWatcher(QObject* window, ViewContext* viewContext)
    : QObject(window)
    , m_mainWindow(window)
    , m_viewContext(viewContext)
    , m_delayTimer(new QTimer(this))
{
    setObjectName(network_problem_watcher_cpp::objectName);
    m_delayTimer->setObjectName(QStringLiteral("delayTimer"));
    m_delayTimer->setSingleShot(true);
    m_delayTimer->setInterval(kNotOnlineDelayMillis);
    connect(viewContext->network(), &Network::networkEvent, this, &NetworkProblemWatcher::onNetworkEvent);
    connect(m_delayTimer, &QTimer::timeout, this, &NetworkProblemWatcher::onDelayTimerTimeout);
}

void NetworkProblemWatcher::onNetworkEvent(const NetworkEvent& event)
{
    const int type = event.type().value();
    if (type != NetworkEventType::NetworkStateChangedNetworkEvent
        && type != NetworkEventType::ChannelStateChangedNetworkEvent)
        return;
    const NetworkProblemType problem = watchedNetworkProblem();
    if (problem == NetworkProblemType::NoProblem) {
        m_networkProblem = NetworkProblemType::NoProblem;
        m_delayTimer->stop();
        return;
    }
    // With 12000 ms left of a 15000 ms wait, a change to an unstable channel restarts the timer at
    // 5000; with 3000 left, the running wait stays.
    const int delay =
        problem == NetworkProblemType::UnstableChannel ? kUnstableChannelDelayMillis : kNotOnlineDelayMillis;
    // A later event may bring a pending confirmation forward, never postpone it.
    if (m_delayTimer->isActive() && delay >= m_delayTimer->remainingTime())
        return;
    m_delayTimer->start(delay);
}

void NetworkProblemWatcher::onDelayTimerTimeout()
{
    // The kind may differ from the one that started the timer: a channel that is unstable at first
    // and not online after 2 s is confirmed as not online at 5 s.
    m_networkProblem = watchedNetworkProblem();
    if (m_networkProblem != NetworkProblemType::NoProblem)
        emit networkProblemOccurred();
}

NetworkProblemType NetworkProblemWatcher::watchedNetworkProblem() const
{
    // An account that is no longer watched (its company login was changed)
    // has no problem: what it recorded before ends, and nothing keeps ringing
    // for it.
    if (!isWatchedRealm())
        return NetworkProblemType::NoProblem;
    return currentNetworkProblem();
}

NetworkProblemType NetworkProblemWatcher::currentNetworkProblem() const
{
    Network* network = m_viewContext->network();
    switch (network->networkState().value()) {
    case NetworkState::SteadyOffline:
        return NetworkProblemType::NoProblem;
    case NetworkState::LoggedIn: {
        const int channelState = network->httpChannelState().value();
        if (channelState == HttpChannelState::StreamStart || channelState == HttpChannelState::Stream)
            return NetworkProblemType::NoProblem;
        return NetworkProblemType::UnstableChannel;
    }
    default:
        return NetworkProblemType::NotOnline;
    }
}

bool NetworkProblemWatcher::isWatchedRealm() const
{
    const QString& companyLogin = LoginConfig::getFrom(m_viewContext->profile()).companyLogin();
    // A login that merely begins with one of these texts counts; one that differs in case does
    // not.
    return companyLogin.startsWith(QStringLiteral("quorvane"), Qt::CaseSensitive)
        || companyLogin.startsWith(QStringLiteral("virederiz"), Qt::CaseSensitive);
}

} // namespace operator_console_app_impl
