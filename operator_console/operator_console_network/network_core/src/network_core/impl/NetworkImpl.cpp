/*
 * Drives one login's connection through two flows that meet in processPendingJsCommands. Calls
 * read by the HTTP channel are queued, handled in order and unpacked into acknowledgements or data
 * frames, and the frames become network events. Commands travel the other way through the data
 * frame pool, from which sendPendingNetworkUnits takes what is due together with acknowledgements.
 * State changes end in onNetworkStateTransited, which starts, stops or moves the channel and may
 * set a further state itself. Listeners can call back in during an event, so code after an emit or
 * a setState has to expect a changed state.
 */
#include "network_core/impl/NetworkImpl.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_core/impl/ChatServerNetworkEventFactory.h"
#include "network_core/impl/ConnectionIdGenerator.h"
#include "network_core/impl/HttpChannel.h"
#include "network_core/impl/HttpChannelStateMachine.h"
#include "network_core/impl/HttpChannelUtil.h"
#include "network_core/impl/NetworkCoreLog.h"
#include "qtaux_core/prime/DebugText.h"
#include "network_core/impl/NetworkDiagnosticsImpl.h"
#include "network_core/impl/NetworkInterfacesWatcher.h"
#include "network_core/impl/NetworkIntervals.h"
#include "network_core/impl/NetworkProfileNeedsImpl.h"
#include "network_core/impl/NetworkStateMachine.h"
#include "network_core/impl/NetworkUnit.h"
#include "network_core/impl/NetworkUnitStringPraser.h"
#include "network_events/Args.h"
#include "network_events/AuthenticationRequiredEvent.h"
#include "network_events/ChannelStateChangedNetworkEvent.h"
#include "network_events/ChatServerNetworkEvent.h"
#include "network_events/CommandsNotDeliveredNetworkEvent.h"
#include "network_events/FailToConnectNetworkEvent.h"
#include "network_events/InvalidLoginInfoNetworkEvent.h"
#include "network_events/NetworkCommand.h"
#include "network_events/NetworkCommandFactory.h"
#include "network_events/NetworkNeeds.h"
#include "network_events/NetworkStateChangedNetworkEvent.h"
#include "network_events/NoSecureChatServerNetworkEvent.h"
#include "network_events/OperatorLoginErrorNetworkEvent.h"
#include "network_profile/NetworkProfile.h"

#include "qtaux_core/time/WallClock.h"

#include <QDebug>
#include <QSslSocket>
#include <QTimer>

namespace network_core_impl {

namespace network_impl_cpp {

    // An empty id, as the short form of Network::create passes it, is replaced by 8 random
    // letters; the instance id later goes into the connection id.
    QString instanceIdOrRandom(const QString& networkInstanceId)
    {
        return networkInstanceId.isEmpty() ? ConnectionIdGenerator::generateRandomLetters(8) : networkInstanceId;
    }

} // namespace network_impl_cpp

// The console always speaks to the chat server over TLS: the operator's
// password and the connection id go in these requests.
NetworkImpl::NetworkImpl(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent)
    : Network(network_impl_cpp::instanceIdOrRandom(networkInstanceId), true, parent)
    , m_needs(needs)
    , m_networkState(new NetworkStateMachine(this))
{
    // The network becomes the parent of the needs, so they are deleted with it and the caller must
    // not delete them. They must not be null.
    m_needs->setParent(this);
    // The order matters: the diagnostics object connects to the state machine, the channel and the
    // access manager in its constructor, so it comes last.
    m_networkAccessManager = new LoggedNetworkAccessManager(this);
    m_networkProfile = new NetworkProfile(new NetworkProfileNeedsImpl(this), this);
    m_httpChannel = new HttpChannel(this, this);
    m_networkDiagnostics = new NetworkDiagnosticsImpl(this);

    connect(m_networkState, &NetworkStateMachine::stateTransited, this, &NetworkImpl::onNetworkStateTransited);
    connect(m_httpChannel, &HttpChannel::jsCommands, this, &NetworkImpl::onHttpChannelJsCommands);
    connect(m_httpChannel, &HttpChannel::dataFramesRequestFinished, this, &NetworkImpl::onDataFramesRequestFinished);
    connect(m_httpChannel->stateMachine(), &HttpChannelStateMachine::stateTransited, this,
            &NetworkImpl::onHttpChannelStateChanged);

    if (!QSslSocket::supportsSsl())
        qDebug() << "NETWORK_ERROR: This this platform does not support SSL";

    auto* watcher = new NetworkInterfacesWatcher(this);
    connect(watcher, &NetworkInterfacesWatcher::networkInterfacesChanged, this,
            &NetworkImpl::onNetworkInterfacesChanged);

    // Acknowledgements and frames can become due while the server is silent; this timer gets them
    // out without an incoming call.
    auto* flushTimer = new QTimer(this);
    flushTimer->setInterval(networkIntervals().flushMillis);
    connect(flushTimer, &QTimer::timeout, this, &NetworkImpl::processPendingJsCommands);
    flushTimer->start();
}

NetworkState NetworkImpl::networkState()
{
    return m_networkState->state();
}

HttpChannelState NetworkImpl::httpChannelState()
{
    return m_httpChannel->stateMachine()->state();
}

NetworkDiagnostics* NetworkImpl::networkDiagnostics()
{
    return m_networkDiagnostics;
}

QNetworkRequest NetworkImpl::fileTransferRequestTemplate()
{
    return requestTemplates().fileTransferRequestTemplate();
}

int NetworkImpl::httpChannelStateRemainingMillis()
{
    return m_httpChannel->stateMachine()->stateTimeoutRemainingMillis();
}

RequestTemplates NetworkImpl::requestTemplates()
{
    // Built anew for each call, so a switch to another chat web takes effect with the next
    // request; a stored copy would keep pointing at the old one.
    return RequestTemplates(m_networkProfile->selectedChatWebConfig(), m_needs->accountName(), m_useHttpsUrls);
}

QUrlQuery NetworkImpl::connectionQuery(bool withTime) const
{
    // The connection id is empty from resetConnection() until renewConnectionId(), so a query
    // built while offline carries no usable id.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("connection-id"), m_connectionId);
    if (withTime)
        query.addQueryItem(QStringLiteral("time"), QString::number(WallClock::nowMillis()));
    return query;
}

bool NetworkImpl::isOffline() const
{
    // The two offline states differ in what ends them: a change of network interfaces starts a new
    // attempt from TemporaryFailureOffline but leaves SteadyOffline alone.
    const NetworkState state = m_networkState->state();
    return state == NetworkState(NetworkState::SteadyOffline)
        || state == NetworkState(NetworkState::TemporaryFailureOffline);
}

// ---- slots of the Network interface ----

void NetworkImpl::connectToChatServer()
{
    // Does nothing while an attempt or a session is under way; reconnectToChatServer() is the call
    // that replaces one.
    if (isOffline())
        m_networkState->setState(NetworkState::GettingChatWebConfig);
}

void NetworkImpl::reconnectToChatServer()
{
    // Passing through the offline state lets the listeners see the old connection end before the
    // new attempt begins.
    m_networkState->setState(NetworkState::TemporaryFailureOffline);
    m_networkState->setState(NetworkState::GettingChatWebConfig);
}

void NetworkImpl::disconnectFromChatServer()
{
    if (m_networkState->state() != NetworkState(NetworkState::SteadyOffline))
        m_networkState->setState(NetworkState::SteadyOffline);
}

void NetworkImpl::logout()
{
    sendLogoutCommand(NetworkCommandFactory::createOperatorLogoutCommand());
}

void NetworkImpl::forceLogout()
{
    sendLogoutCommand(NetworkCommandFactory::createForceOperatorLogoutCommand());
}

void NetworkImpl::sendLogoutCommand(const NetworkCommand& command)
{
    // The command has to go before the disconnect: it needs the LoggedIn state, and going offline
    // clears the connection id. In other states there is no session to log out of, so the network
    // just goes offline.
    if (m_networkState->state() == NetworkState(NetworkState::LoggedIn))
        sendImmediateCommandToServer(command);
    disconnectFromChatServer();
}

// ---- entry actions ----

void NetworkImpl::onNetworkStateTransited()
{
    emit networkEvent(NetworkStateChangedNetworkEvent());
    // Read after the event, so that the steps below act on the state the listeners leave behind.
    const NetworkState state = m_networkState->state();
    // The secure session ends with the attempt that chooses a chat server
    // anew, not with going offline: the listeners of this state's event
    // still saw the last session's flag.
    if (state == NetworkState(NetworkState::GettingChatWebConfig))
        m_isSslSecured = false;
    // Checked on entry to any state that is not offline, so login info that becomes invalid midway
    // also ends the attempt. The state changes before the event, so listeners learn the reason
    // when the network is already offline.
    if (!isOffline() && !m_needs->hasValidLoginInfo()) {
        qCritical() << "No valid info for authentication.";
        m_networkState->setState(NetworkState::SteadyOffline);
        emit networkEvent(InvalidLoginInfoNetworkEvent());
        return;
    }
    // A channel that is still being set up counts as up; Idle and Fail are the two states that do
    // not.
    const HttpChannelState channelState = m_httpChannel->stateMachine()->state();
    const bool channelUp = channelState != HttpChannelState(HttpChannelState::Idle)
        && channelState != HttpChannelState(HttpChannelState::Fail);
    switch (state.value()) {
    case NetworkState::SteadyOffline:
    case NetworkState::TemporaryFailureOffline:
        resetConnection();
        break;
    // The reset comes before the other steps because it clears the connection id and stops the
    // profile, which are then renewed and started.
    case NetworkState::GettingChatWebConfig:
        m_networkAccessManager->clearErrors();
        resetConnection();
        renewConnectionId();
        m_networkProfile->start();
        break;
    // Entered from another state, the channel starts on the selected chat web. Entered again from
    // Connecting itself, the attempt has got nowhere, so a new connection id and the next chat web
    // are tried.
    case NetworkState::Connecting:
        if (m_networkState->previousState() == NetworkState(NetworkState::Connecting)) {
            renewConnectionId();
            switchToNextChatWeb();
        } else {
            m_httpChannel->restart();
        }
        break;
    // Credentials are asked for when there is a channel to send them on; otherwise the network
    // goes back to Connecting.
    case NetworkState::Authenticating:
        if (channelUp)
            emit networkEvent(AuthenticationRequiredEvent());
        else
            m_networkState->setState(NetworkState::Connecting);
        break;
    // A session without a working channel starts over from the choice of a chat web.
    case NetworkState::LoggedIn:
        if (!channelUp)
            m_networkState->setState(NetworkState::GettingChatWebConfig);
        break;
    // Unlike a new attempt, this keeps the connection id, the unacknowledged frames and the ids of
    // received frames, so the session can go on through another chat web.
    case NetworkState::Reconnecting:
        switchToNextChatWeb();
        break;
    default:
        qCritical().noquote() << "Unexpected NetworkState: " + state.name();
        break;
    }
}

// Ends everything that belongs to one connection. The received ids must go too: an id that a new
// connection uses again would be taken for a re-sent frame and its event lost. Forgetting the
// frames request keeps an old answer from holding back new frames in sendPendingNetworkUnits().
void NetworkImpl::resetConnection()
{
    m_httpChannel->stop();
    m_httpChannel->forgetDataFramesRequest();
    m_networkProfile->stop();
    m_connectionId.clear();
    m_useHttpsUrls = true;
    // Kept aside and reported last, so that listeners called by the report find the lists already
    // empty.
    const QList<NetworkCommand> dropped = m_dataFramePool.clear();
    m_acknowledgements.clear();
    m_receivedDataFrameIds.clear();
    m_pendingJsCommands.clear();
    // A new connection does not send old frames again: their commands are
    // named, so that whoever sent them can tell the operator.
    reportCommandsNotDelivered(dropped);
}

void NetworkImpl::reportCommandsNotDelivered(const QList<NetworkCommand>& commands)
{
    // The flush calls this even when nothing was given up; an empty list causes neither a warning
    // nor an event.
    if (commands.isEmpty())
        return;
    QStringList names;
    for (const NetworkCommand& command : commands)
        names.append(command.name());
    qWarning().noquote() << "NETWORK_ERROR: Commands dropped without acknowledgement:" << names.join(QStringLiteral(", "));
    emit networkEvent(CommandsNotDeliveredNetworkEvent(commands));
}

void NetworkImpl::renewConnectionId()
{
    m_connectionId = ConnectionIdGenerator::generateConnectionId(m_needs, m_networkInstanceId);
}

// Gives up the current chat web and opens the channel on the profile's next selection. The channel
// is stopped first, so if it is no longer Idle after the discard, somebody has already started it.
void NetworkImpl::switchToNextChatWeb()
{
    m_httpChannel->stop();
    m_networkProfile->discardSelectedChatWeb();
    // The discard can leave the network offline, and opening a channel then would work against
    // that state.
    if (isOffline())
        return;
    // A null configuration means no chat web is left to try, so the profile is started afresh
    // through GettingChatWebConfig.
    if (!m_networkProfile->selectedChatWebConfig().isNull()) {
        // The profile's announcement of the new selection may have started
        // the channel on it already; a second start would only open a stream
        // to drop it at once.
        if (m_httpChannel->stateMachine()->state() == HttpChannelState(HttpChannelState::Idle))
            m_httpChannel->restart();
    } else
        m_networkState->setState(NetworkState::GettingChatWebConfig);
}

void NetworkImpl::reportNoSecureChatWeb()
{
    qCritical() << "No chat server with secure addresses; the console stays offline and sends no login.";
    // No secure session follows: the lock goes with the offline state.
    m_isSslSecured = false;
    // Entering the offline state resets the connection, so commands still waiting are reported as
    // undelivered before the event that gives the reason.
    m_networkState->setState(NetworkState::SteadyOffline);
    emit networkEvent(NoSecureChatServerNetworkEvent(m_needs->accountName()));
}

// ---- channel and system events ----

void NetworkImpl::onHttpChannelStateChanged()
{
    emit networkEvent(ChannelStateChangedNetworkEvent());
    if (m_httpChannel->stateMachine()->state() != HttpChannelState(HttpChannelState::Fail))
        return;
    // A logged-in session moves to Reconnecting, whose entry action switches the chat web. Before
    // login the switch is made directly and the network state stays as it is unless no chat web is
    // left.
    if (m_networkState->state() == NetworkState(NetworkState::LoggedIn))
        m_networkState->setState(NetworkState::Reconnecting);
    else
        switchToNextChatWeb();
}

void NetworkImpl::onNetworkInterfacesChanged()
{
    // After a temporary failure the change is a reason to try again from the start. In the states
    // with an attempt or a session the channel alone is reopened, and the session data stays.
    // SteadyOffline falls to the default and remains offline.
    switch (m_networkState->state().value()) {
    case NetworkState::TemporaryFailureOffline:
        m_networkState->setState(NetworkState::GettingChatWebConfig);
        break;
    case NetworkState::GettingChatWebConfig:
    case NetworkState::Connecting:
    case NetworkState::Authenticating:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        m_httpChannel->restart();
        break;
    default:
        break;
    }
}

// ---- receiving ----

void NetworkImpl::onHttpChannelJsCommands(const QStringList& jsCommands)
{
    // Queued before the state is looked at, so calls that arrive during Reconnecting are kept.
    // They show that the channel works again, which makes the session LoggedIn; they are then
    // handled with the next flush tick at the latest.
    m_pendingJsCommands += jsCommands;
    if (m_networkState->state() == NetworkState(NetworkState::Reconnecting))
        m_networkState->setState(NetworkState::LoggedIn);
    else
        processPendingJsCommands();
}

void NetworkImpl::processPendingJsCommands()
{
    if (isOffline())
        return;
    if (m_processingJsCommands) {
        // A command sent by a listener of an event of this pass: handling
        // the calls after that event here would pass them on before it, so
        // the pass that is running goes on with them in order; the command
        // still goes out at once.
        sendPendingNetworkUnits();
        return;
    }
    // Marks the running pass for calls that come back in through sendCommandToServer() from a
    // listener. It must be reset after the loop, or later calls would stay in the queue.
    m_processingJsCommands = true;
    // The list is tested again after each call because handling one may add to it or, through
    // resetConnection(), empty it. A call leaves the list before it is handled, so it cannot be
    // handled twice.
    while (!m_pendingJsCommands.isEmpty())
        onJsCommand(m_pendingJsCommands.takeFirst());
    m_processingJsCommands = false;
    // Sent once after the whole pass, so acknowledgements for several frames can share a request.
    sendPendingNetworkUnits();
}

void NetworkImpl::onJsCommand(const QString& jsCommand)
{
    // A unit call is logged once, as the frame it carries (handleDataFrame).
    const bool isNetworkUnitCall =
        jsCommand.startsWith(QLatin1String("top.frame(")) || jsCommand.startsWith(QLatin1String("top.conf("));
    if (!isNetworkUnitCall)
        QTAUX_DEBUG_TEXT(networkCoreLog(), QStringLiteral("onJsCommand(") + jsCommand + QLatin1Char(')'));
    // Tested for each call, since an earlier one in the same pass, such as a login error, can take
    // the network offline.
    if (m_networkState->state() == NetworkState(NetworkState::SteadyOffline))
        return;
    // Calls are told apart by their leading text. An unknown one is logged and skipped, so it does
    // not stop the pass.
    if (jsCommand.startsWith(QLatin1String("top.sessionRequired(")))
        onSessionRequired(jsCommand);
    else if (jsCommand.startsWith(QLatin1String("top.connect(")))
        m_httpChannel->restart();
    else if (isNetworkUnitCall)
        onNetworkUnitCall(jsCommand);
    else if (jsCommand.startsWith(QLatin1String("document.domain =")) || jsCommand.startsWith(QLatin1String("top.ping(")))
        QTAUX_DEBUG_TEXT(networkCoreLog(), QStringLiteral("Ignored: jsCommand=\"") + jsCommand + QLatin1Char('"'));
    else
        qCritical().noquote() << "Unexpected jsCommand: " + jsCommand;
}

void NetworkImpl::onSessionRequired(const QString& jsCommand)
{
    // The argument decides about the warning alone; with true or false the network goes on to
    // Authenticating over the secure URLs.
    const bool httpsRequired = jsCommand.startsWith(QLatin1String("top.sessionRequired(true"));
    if (!httpsRequired) {
        // The password must not travel in clear: the console stays on the
        // secure URL set whatever the server suggests.
        qWarning() << "The chat server asked for the plain URL set; staying on the secure one.";
    }
    // The channel is on the secure URL set, so the session is a secure one;
    // the listeners of the Authenticating event see it so.
    m_isSslSecured = true;
    m_networkState->setState(NetworkState::Authenticating);
}

void NetworkImpl::onNetworkUnitCall(const QString& jsCommand)
{
    QString unitText;
    if (!HttpChannelUtil::extractNetworkUnitString(jsCommand, &unitText)) {
        // Unreadable or damaged: neither applied nor acknowledged nor
        // registered, so the copy the server sends again is taken.
        qCritical() << "Cannot extract network unit string; the unit is dropped.";
        return;
    }
    NetworkUnit* unit = NetworkUnitStringPraser::praseTaking(unitText);
    if (!unit) {
        qCritical().noquote() << "Error happen while NetworkUnitStringPraser::Prase(" + unitText + ", unit)";
        return;
    }
    handleNetworkUnit(*unit);
    // The unit belongs to this method. The handlers get a reference that is valid until here, so
    // whatever they need later they must copy or move out.
    NetworkUnit::destroy(unit);
}

void NetworkImpl::handleNetworkUnit(NetworkUnit& unit)
{
    // The kind decides whether the cast to DataFrame is valid. An acknowledgement removes the
    // frame with that id from the pool, which ends its wait there.
    switch (unit.kind()) {
    case NetworkUnit::DataFrameKind:
        handleDataFrame(static_cast<DataFrame&>(unit));
        break;
    case NetworkUnit::AckKind:
        m_dataFramePool.deleteDataFrameByDataFrameId(unit.dataFrameId());
        break;
    default:
        qCritical() << "Unexpected NetworkUnit type";
        break;
    }
}

void NetworkImpl::handleDataFrame(DataFrame& dataFrame)
{
    if (dataFrame.isSynchronized())
        m_acknowledgements.sendAtNextFlush();
    // Acknowledged before the check for duplicates: a frame sent again suggests that the server
    // missed the first acknowledgement. A frame that arrives twice is thus acknowledged twice but
    // raises one event.
    m_acknowledgements.add(dataFrame.dataFrameId());
    if (m_receivedDataFrameIds.contains(dataFrame.dataFrameId())) {
        qWarning().noquote() << "Server re-sent: " + dataFrame.toString();
        return;
    }
    // Registered before its content is read, so a frame whose text yields no event is not tried
    // again when the server repeats it.
    m_receivedDataFrameIds.add(dataFrame.dataFrameId());
    QTAUX_DEBUG_TEXT(networkCoreLog(), dataFrame.toString());
    // The frame is not read after this: its text becomes the event's.
    QString networkString = dataFrame.takeNetworkString();
    ChatServerNetworkEvent event;
    if (!ChatServerNetworkEventFactory::takeChatServerNetworkEvent(networkString, &event)) {
        qCritical().noquote() << "Cannot create ChatServerNetworkEvent from: " + networkString;
        return;
    }
    // The state moves before the event goes out, so a listener that hears of the start of loading
    // already finds the network LoggedIn.
    onBeforeHandleEvent(event);
    emit networkEvent(event);
}

void NetworkImpl::onBeforeHandleEvent(const ChatServerNetworkEvent& event)
{
    if (event.eventName() == QLatin1String("OperatorLoginError")) {
        onOperatorLoginError(event);
        return;
    }
    // Once logged in, events other than a login error leave the state alone. Before that, the
    // start of loading completes the login and a ControllerError ends the attempt. The "Ignored"
    // below concerns the state: handleDataFrame() still emits such an event.
    if (m_networkState->state() == NetworkState(NetworkState::LoggedIn))
        return;
    if (event.eventName() == QLatin1String("StartOperatorConsoleStateLoadingEvent")) {
        m_networkState->setState(NetworkState::LoggedIn);
    } else if (event.eventName() == QLatin1String("ControllerError")) {
        m_networkState->setState(NetworkState::TemporaryFailureOffline);
        emit networkEvent(FailToConnectNetworkEvent());
    } else {
        qCritical().noquote() << "Unexpected ChatServerNetworkEvent: " + event.eventName() + ". Ignored.";
    }
}

void NetworkImpl::onOperatorLoginError(const ChatServerNetworkEvent& event)
{
    // Logging out first means that listeners of the error event find the network offline. The
    // preset text is used when the arguments cannot be read.
    logout();
    QString errorText = QStringLiteral("Unknown Error");
    Args args;
    if (!args.loadFromArgsString(event.argsString()))
        qCritical().noquote() << "Invalid argsString=" + event.argsString();
    else if (!args.get(0, &errorText))
        qCritical().noquote() << "Invalid args: " + args.toString();
    emit networkEvent(OperatorLoginErrorNetworkEvent(errorText));
}

// ---- sending ----

bool NetworkImpl::sendCommandToServer(const NetworkCommand& command)
{
    // A command refused here is not queued and causes no event; the return value is the caller's
    // one sign of it.
    if (isOffline()) {
        qWarning() << "Tried to send NetworkCommand when network is offline";
        return false;
    }
    // True means queued, not delivered. If the command is given up later, or the connection is
    // reset first, CommandsNotDeliveredNetworkEvent names it.
    m_dataFramePool.add(command);
    processPendingJsCommands();
    return true;
}

void NetworkImpl::sendImmediateCommandToServer(const NetworkCommand& command)
{
    if (m_networkState->state() != NetworkState(NetworkState::LoggedIn)) {
        qWarning() << "Tried to send immediate NetworkCommand when not logged in";
        return;
    }
    // The frame does not enter the pool, so it is not sent again if the request fails and not
    // reported as undelivered.
    m_httpChannel->sendUnit(DataFrame(command.toNetworkString()).toUnitString());
}

// Success removes nothing from the pool here; that is left to the server's acknowledgement in
// handleNetworkUnit(). The channel must no longer count the request as pending when it signals, or
// the frames held back would wait on.
void NetworkImpl::onDataFramesRequestFinished(bool delivered)
{
    // Frames of a failed request are sent again when due; the ones after
    // them wait for that, so as not to overtake them.
    if (!delivered)
        m_dataFramePool.lastTakenFailed();
    // The frames held back meanwhile leave now, not with the next tick.
    processPendingJsCommands();
}

void NetworkImpl::sendPendingNetworkUnits()
{
    // Frames wait while a request with frames is out: requests travel on
    // connections of their own and may overtake each other, which would
    // shuffle the operator's messages. The waiting ones leave together as
    // soon as the answer is in, so a fast server loses no speed.
    QStringList unitStrings;
    if (!m_httpChannel->isDataFramesRequestPending() && m_dataFramePool.hasDueDataFrames())
        unitStrings += m_dataFramePool.takeDueUnitStrings();
    // Noted before acknowledgements are added, because it selects the call below. Two frame
    // strings and one acknowledgement string leave as three strings through sendDataFrames();
    // acknowledgements alone go through send(), even while a request with frames is out.
    const bool carriesDataFrames = !unitStrings.isEmpty();
    if (m_acknowledgements.isDue())
        unitStrings += m_acknowledgements.takeUnitStrings();
    if (carriesDataFrames)
        m_httpChannel->sendDataFrames(unitStrings);
    else if (!unitStrings.isEmpty())
        m_httpChannel->send(unitStrings);
    // The given-up commands are taken out of the pool before the event, so a listener that sends a
    // command from it does not get them reported again.
    reportCommandsNotDelivered(m_dataFramePool.takeGivenUpCommands());
}

} // namespace network_core_impl

Network* Network::create(NetworkNeeds* needs, QObject* parent)
{
    return create(needs, QString(), parent);
}

// The network belongs to the given parent and takes over the needs; without a parent the caller
// has to delete it.
Network* Network::create(NetworkNeeds* needs, const QString& networkInstanceId, QObject* parent)
{
    return new network_core_impl::NetworkImpl(needs, networkInstanceId, parent);
}
