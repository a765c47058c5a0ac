/*
 * Gathers live figures from the network core for display and emits changed() when they may differ.
 * Getters keep no copy here: they ask the state machines, the profile's diagnostics or the access
 * manager at the moment of the call, so a reader that hears changed() has to read again. Both
 * state setters work on the real machines, so they steer the connection as well as show it.
 */
#include "network_core/impl/NetworkDiagnosticsImpl.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/impl/HttpChannel.h"
#include "network_core/impl/HttpChannelStateMachine.h"
#include "network_core/impl/NetworkImpl.h"
#include "network_core/impl/NetworkIntervals.h"
#include "network_core/impl/NetworkStateMachine.h"
#include "network_profile/NetworkProfile.h"
#include "network_profile/NetworkProfileDiagnostics.h"

#include <QNetworkReply>
#include <QTimer>

namespace network_core_impl {

// The network must already have its state machine, HTTP channel and access manager, because their
// signals are connected here; NetworkImpl therefore creates this object after them.
NetworkDiagnosticsImpl::NetworkDiagnosticsImpl(NetworkImpl* network)
    : NetworkDiagnostics(network)
    , m_network(network)
{
    // The remaining seconds run down without any signal of their own, so a timer announces them.
    auto* refreshTimer = new QTimer(this);
    refreshTimer->setInterval(networkIntervals().diagnosticsRefreshMillis);
    connect(refreshTimer, &QTimer::timeout, this, &NetworkDiagnostics::changed);
    refreshTimer->start();
    connect(network->stateMachine(), &NetworkStateMachine::stateTransited, this, &NetworkDiagnostics::changed);
    connect(network->httpChannel()->stateMachine(), &HttpChannelStateMachine::stateTransited, this,
            &NetworkDiagnostics::changed);
    LoggedNetworkAccessManager* accessManager = network->networkAccessManager();
    connect(accessManager, &LoggedNetworkAccessManager::networkReplyCreated, this, &NetworkDiagnostics::changed);
    // Queued: the destroyed reply must be gone from the manager's children
    // when readers count them.
    connect(accessManager, &LoggedNetworkAccessManager::networkReplyDestroyed, this, &NetworkDiagnostics::changed,
            Qt::QueuedConnection);
}

int NetworkDiagnosticsImpl::millisToSeconds(int millis)
{
    // 1999 gives 1, 999 gives 0 and -1500 gives -1, so a negative result marks a missing time
    // while 0 means less than a second is left.
    return millis < 0 ? -1 : millis / 1000;
}

NetworkProfileDiagnostics* NetworkDiagnosticsImpl::profileDiagnostics() const
{
    return m_network->networkProfile()->diagnostics();
}

QString NetworkDiagnosticsImpl::toText()
{
    // Builds one line such as "<network state>:12, <channel state>, Null[2:1]:30, 3": 12 seconds
    // left in the network state, no whole second left or no timeout for the channel, no chat web
    // selected, 2 good and 1 bad chat webs, 30 seconds until the dispatch poll and 3 requests in
    // progress.
    QString text = m_network->stateMachine()->state().name();
    const int networkSeconds = networkStateRemainingSeconds();
    if (networkSeconds > 0)
        text += QLatin1Char(':') + QString::number(networkSeconds);
    text += QStringLiteral(", ") + m_network->httpChannel()->stateMachine()->state().name();
    const int channelSeconds = httpChannelStateRemainingSeconds();
    if (channelSeconds > 0)
        text += QLatin1Char(':') + QString::number(channelSeconds);
    const QString chatWebId = selectedChatWebId();
    text += QStringLiteral(", ") + (chatWebId.isEmpty() ? QStringLiteral("Null") : chatWebId);
    text += QLatin1Char('[') + QString::number(goodChatWebIds().size()) + QLatin1Char(':')
        + QString::number(badChatWebIds().size()) + QStringLiteral("]:") + QString::number(secondsUntilDispatchPoll());
    text += QStringLiteral(", ") + QString::number(inProgressNetworkReplies().size());
    return text;
}

QList<NetworkState> NetworkDiagnosticsImpl::networkStateHistory()
{
    return m_network->stateMachine()->history();
}

void NetworkDiagnosticsImpl::setNetworkState(const NetworkState& state)
{
    // A forced state fires stateTransited like any other transition, so
    // NetworkImpl::onNetworkStateTransited runs its entry actions: an offline state, for instance,
    // drops the connection and its undelivered commands.
    m_network->stateMachine()->setState(state);
}

QList<HttpChannelState> NetworkDiagnosticsImpl::httpChannelStateHistory()
{
    return m_network->httpChannel()->stateMachine()->history();
}

void NetworkDiagnosticsImpl::setHttpChannelState(const HttpChannelState& state)
{
    m_network->httpChannel()->stateMachine()->setState(state);
}

int NetworkDiagnosticsImpl::networkStateRemainingSeconds()
{
    return millisToSeconds(m_network->stateMachine()->stateTimeoutRemainingMillis());
}

int NetworkDiagnosticsImpl::httpChannelStateRemainingSeconds()
{
    return millisToSeconds(m_network->httpChannel()->stateMachine()->stateTimeoutRemainingMillis());
}

QString NetworkDiagnosticsImpl::selectedChatWebId()
{
    return m_network->networkProfile()->selectedChatWebConfig().chatWebId();
}

QStringList NetworkDiagnosticsImpl::goodChatWebIds()
{
    return profileDiagnostics()->goodChatWebIds();
}

QStringList NetworkDiagnosticsImpl::badChatWebIds()
{
    return profileDiagnostics()->badChatWebIds();
}

int NetworkDiagnosticsImpl::secondsUntilDispatchPoll()
{
    return profileDiagnostics()->secondsUntilDispatchPoll();
}

QStringList NetworkDiagnosticsImpl::inProgressNetworkReplies()
{
    QStringList urls;
    // The URLs are listed without their query, which is where connectionQuery() puts the
    // connection id, so the id does not reach the display.
    const QList<QNetworkReply*> replies = m_network->networkAccessManager()->networkReplies();
    for (const QNetworkReply* reply : replies)
        urls.append(reply->url().toString(QUrl::RemoveQuery));
    return urls;
}

int NetworkDiagnosticsImpl::secondsUntilBadChatWebsCheck()
{
    return profileDiagnostics()->secondsUntilBadChatWebsCheck();
}

int NetworkDiagnosticsImpl::secondsUntilSelectChatWeb()
{
    return profileDiagnostics()->secondsUntilSelectChatWeb();
}

} // namespace network_core_impl
