#pragma once

#include "network_events/NetworkState.h"

#include <QList>
#include <QObject>

class QTimer;

namespace network_core_impl {

// Records, times and announces the connection state of one network: the
// current NetworkState, the last 256 states, and a single-shot time-out for
// the states that must not last. It decides nothing: its owner answers
// stateTransited. A transition outside the table of valid ones is logged and
// taken all the same.
class NetworkStateMachine : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxHistorySize = 256;

    explicit NetworkStateMachine(QObject* parent);

    void setState(const NetworkState& state);

    // 0 is the current state, 1 the one before it, and so on.
    const NetworkState& stateAt(int historyPos) const;
    const NetworkState& state() const { return stateAt(0); }
    const NetworkState& previousState() const { return stateAt(1); }
    const QList<NetworkState>& history() const { return m_history; }

    // -1 when the current state has no time-out.
    int stateTimeoutRemainingMillis() const;

    static int stateTimeoutInSeconds(const NetworkState& state);
    static bool isValidTransition(const NetworkState& from, const NetworkState& to);

signals:
    void stateTransited();

public slots:
    void onStateTimeout();

private:
    void restartStateTimeoutTimer();

    QList<NetworkState> m_history;
    QTimer* m_stateTimeoutTimer = nullptr;
};

} // namespace network_core_impl
