/*
 * Keeps the connection state as the last entry of a history list and runs one timer for it. Each
 * change goes through setState, which logs it, appends it, replaces the timer and then emits
 * stateTransited. When the timer runs out, onStateTimeout calls setState again, so time-outs take
 * the same path as changes asked for from outside. Without other input, GettingChatWebConfig and
 * TemporaryFailureOffline alternate, 15 and 60 seconds long.
 */
#include "network_core/impl/NetworkStateMachine.h"

#include "qtaux_core/prime/Assertion.h"

#include <QDebug>
#include <QTimer>

namespace network_core_impl {

NetworkStateMachine::NetworkStateMachine(QObject* parent)
    : QObject(parent)
{
    // The history is never empty from here on, which state() relies on.
    m_history.append(NetworkState(NetworkState::SteadyOffline));
}

void NetworkStateMachine::setState(const NetworkState& newState)
{
    const NetworkState current = state();
    qDebug() << "Network state transition from" << current.name() << "to" << newState.name();
    if (!isValidTransition(current, newState))
        qCritical() << "Invalid network state transition from" << current.name() << "to" << newState.name();
    m_history.append(newState);
    while (m_history.size() > maxHistorySize)
        m_history.removeFirst();
    restartStateTimeoutTimer();
    // Comes last, since a receiver may call setState again from within the signal: by then the
    // history and the timer already belong to the new state.
    emit stateTransited();
}

// The newest state is at the end of the list: with 3 entries, position 0 reads index 2 and
// position 2 reads index 0. The result refers into m_history, so copy it if it must outlive the
// next setState. Before the first transition, position 1 is out of range and gives SteadyOffline
// with a log line.
const NetworkState& NetworkStateMachine::stateAt(int historyPos) const
{
    OC_ASSERT(!m_history.isEmpty());
    static const NetworkState steadyOffline(NetworkState::SteadyOffline);
    if (historyPos < 0 || historyPos >= m_history.size()) {
        qCritical() << "Wrong historyPos:" << historyPos;
        return steadyOffline;
    }
    return m_history.at(m_history.size() - 1 - historyPos);
}

int NetworkStateMachine::stateTimeoutRemainingMillis() const
{
    return m_stateTimeoutTimer ? m_stateTimeoutTimer->remainingTime() : -1;
}

void NetworkStateMachine::restartStateTimeoutTimer()
{
    if (m_stateTimeoutTimer) {
        // The timer may be the one whose time-out brought us here.
        m_stateTimeoutTimer->stop();
        // Stopped first, so it cannot fire again while it waits for the event loop to delete it.
        m_stateTimeoutTimer->deleteLater();
        m_stateTimeoutTimer = nullptr;
    }
    const int seconds = stateTimeoutInSeconds(state());
    if (seconds == -1)
        return;
    m_stateTimeoutTimer = new QTimer(this);
    m_stateTimeoutTimer->setSingleShot(true);
    m_stateTimeoutTimer->setInterval(seconds * 1000);
    connect(m_stateTimeoutTimer, &QTimer::timeout, this, &NetworkStateMachine::onStateTimeout);
    m_stateTimeoutTimer->start();
}

void NetworkStateMachine::onStateTimeout()
{
    switch (state().value()) {
    case NetworkState::TemporaryFailureOffline:
        setState(NetworkState::GettingChatWebConfig);
        return;
    case NetworkState::GettingChatWebConfig:
        setState(NetworkState::TemporaryFailureOffline);
        return;
    case NetworkState::Connecting:
        // Entering the same state again starts a fresh 15 seconds and emits stateTransited once
        // more, which lets the owner act on it.
        setState(NetworkState::Connecting);
        return;
    case NetworkState::Authenticating:
        setState(NetworkState::TemporaryFailureOffline);
        return;
    case NetworkState::SteadyOffline:
    case NetworkState::LoggedIn:
    case NetworkState::Reconnecting:
        // These states have no time-out, so the timer never leads here; a direct call of the slot
        // would.
        qCritical() << "Must never enter here";
        return;
    }
    qCritical() << "Unhandled case:" << state().name();
}

// A state given a time-out here also needs its own answer in onStateTimeout; -1 means that no
// timer is made.
int NetworkStateMachine::stateTimeoutInSeconds(const NetworkState& state)
{
    switch (state.value()) {
    case NetworkState::SteadyOffline: return -1;
    case NetworkState::TemporaryFailureOffline: return 60;
    case NetworkState::GettingChatWebConfig: return 15;
    case NetworkState::Connecting: return 15;
    case NetworkState::Authenticating: return 15;
    case NetworkState::LoggedIn: return -1;
    case NetworkState::Reconnecting: return -1;
    }
    qCritical() << "Unhandled case:" << state.name();
    return -1;
}

// Every other state may go to SteadyOffline, and only Connecting may follow itself. LoggedIn to
// Connecting, for example, gives false.
bool NetworkStateMachine::isValidTransition(const NetworkState& from, const NetworkState& to)
{
    const int t = to.value();
    switch (from.value()) {
    case NetworkState::SteadyOffline:
        return t == NetworkState::GettingChatWebConfig;
    case NetworkState::TemporaryFailureOffline:
        return t == NetworkState::SteadyOffline || t == NetworkState::GettingChatWebConfig;
    case NetworkState::GettingChatWebConfig:
        return t == NetworkState::SteadyOffline || t == NetworkState::TemporaryFailureOffline
            || t == NetworkState::Connecting;
    case NetworkState::Connecting:
        return t == NetworkState::SteadyOffline || t == NetworkState::TemporaryFailureOffline
            || t == NetworkState::GettingChatWebConfig || t == NetworkState::Connecting
            || t == NetworkState::Authenticating;
    case NetworkState::Authenticating:
        return t == NetworkState::SteadyOffline || t == NetworkState::TemporaryFailureOffline
            || t == NetworkState::GettingChatWebConfig || t == NetworkState::LoggedIn;
    case NetworkState::LoggedIn:
        return t == NetworkState::SteadyOffline || t == NetworkState::GettingChatWebConfig
            || t == NetworkState::Authenticating;
    case NetworkState::Reconnecting:
        return t == NetworkState::SteadyOffline || t == NetworkState::TemporaryFailureOffline
            || t == NetworkState::Authenticating || t == NetworkState::LoggedIn;
    }
    qCritical() << "Unhandled case:" << from.name();
    return false;
}

} // namespace network_core_impl
