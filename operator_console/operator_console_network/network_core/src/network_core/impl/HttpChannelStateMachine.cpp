/*
 * Moves an HTTP channel between its states and gives the passing ones a time limit. setState() is
 * the way in for callers and for the time-out alike: it appends to the history, whose last entry
 * is the current state, replaces the timer, then emits stateTransited(). When a timer fires,
 * onStateTimeout() picks the follow-up state and calls setState() again, so an undisturbed channel
 * keeps cycling by itself.
 */
#include "network_core/impl/HttpChannelStateMachine.h"

#include "qtaux_core/prime/Assertion.h"

#include <QDebug>
#include <QTimer>

namespace network_core_impl {

HttpChannelStateMachine::HttpChannelStateMachine(QObject* parent)
    : QObject(parent)
{
    // This first entry keeps the history from being empty, which state() relies on; the trimming
    // in setState() stops at maxHistorySize entries and so preserves that.
    m_history.append(HttpChannelState(HttpChannelState::Idle));
}

const HttpChannelState& HttpChannelStateMachine::state() const
{
    OC_ASSERT(!m_history.isEmpty());
    return m_history.last();
}

void HttpChannelStateMachine::setState(const HttpChannelState& newState)
{
    const HttpChannelState current = state();
    qDebug() << "HTTP channel transition from" << current.name() << "to" << newState.name();
    if (!isValidTransition(current, newState))
        qCritical() << "Invalid HTTP channel transition from" << current.name() << "to" << newState.name();
    m_history.append(newState);
    while (m_history.size() > maxHistorySize)
        m_history.removeFirst();
    // Comes before the signal, so a slot that asks for the remaining time, or sets another state
    // itself, already meets the new state's timer.
    setStateTimeoutIfNeeded();
    emit stateTransited();
}

int HttpChannelStateMachine::stateTimeoutRemainingMillis() const
{
    return m_stateTimeoutTimer ? m_stateTimeoutTimer->remainingTime() : -1;
}

void HttpChannelStateMachine::deleteStateTimeoutTimerIfAny()
{
    if (!m_stateTimeoutTimer)
        return;
    // Until the event loop deletes it the old timer still exists; stopping it keeps it from ending
    // a later state. Deletion is deferred because this also runs inside the timer's own timeout
    // signal.
    m_stateTimeoutTimer->stop();
    m_stateTimeoutTimer->deleteLater();
    m_stateTimeoutTimer = nullptr;
}

void HttpChannelStateMachine::setStateTimeoutIfNeeded()
{
    deleteStateTimeoutTimerIfAny();
    const qint64 ttl = stateTtlMillis(state());
    if (ttl == -1)
        return;
    m_stateTimeoutTimer = new QTimer(this);
    m_stateTimeoutTimer->setSingleShot(true);
    m_stateTimeoutTimer->setInterval(static_cast<int>(ttl));
    connect(m_stateTimeoutTimer, &QTimer::timeout, this, &HttpChannelStateMachine::onStateTimeout);
    m_stateTimeoutTimer->start();
}

// Without outside events StreamStart lasts 2 s, StreamAndPoll 8 s and Poll 120 s before
// StreamStart returns: a round of 130 s. Idle and Fail have no follow-up here.
void HttpChannelStateMachine::onStateTimeout()
{
    deleteStateTimeoutTimerIfAny();
    switch (state().value()) {
    case HttpChannelState::StreamStart:
        setState(HttpChannelState::StreamAndPoll);
        return;
    case HttpChannelState::Stream:
        setState(HttpChannelState::StreamStart);
        return;
    case HttpChannelState::StreamAndPoll:
        setState(HttpChannelState::Poll);
        return;
    case HttpChannelState::Poll:
        setState(HttpChannelState::StreamStart);
        return;
    default:
        return;
    }
}

qint64 HttpChannelStateMachine::stateTtlMillis(const HttpChannelState& state)
{
    switch (state.value()) {
    case HttpChannelState::Idle: return -1;
    case HttpChannelState::StreamStart: return 2000;
    case HttpChannelState::Stream: return 300000;
    case HttpChannelState::StreamAndPoll: return 8000;
    case HttpChannelState::Poll: return 120000;
    case HttpChannelState::Fail: return -1;
    }
    qCritical() << "Unhandled case:" << state.value();
    return -1;
}

// No state may follow itself, and Fail is reached from Poll alone.
bool HttpChannelStateMachine::isValidTransition(const HttpChannelState& from, const HttpChannelState& to)
{
    const int t = to.value();
    switch (from.value()) {
    case HttpChannelState::Idle:
        return t == HttpChannelState::StreamStart;
    case HttpChannelState::StreamStart:
        return t == HttpChannelState::Stream || t == HttpChannelState::StreamAndPoll || t == HttpChannelState::Poll;
    case HttpChannelState::Stream:
        return t == HttpChannelState::Idle || t == HttpChannelState::StreamStart || t == HttpChannelState::Poll;
    case HttpChannelState::StreamAndPoll:
        return t == HttpChannelState::Stream || t == HttpChannelState::Poll;
    case HttpChannelState::Poll:
        return t == HttpChannelState::StreamStart || t == HttpChannelState::Fail;
    case HttpChannelState::Fail:
        return t == HttpChannelState::Idle || t == HttpChannelState::StreamStart;
    }
    qCritical() << "Unhandled case:" << from.value();
    return false;
}

} // namespace network_core_impl
