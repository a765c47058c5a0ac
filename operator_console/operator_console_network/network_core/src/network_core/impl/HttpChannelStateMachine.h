#pragma once

#include "network_events/HttpChannelState.h"

#include <QList>
#include <QObject>

class QTimer;

namespace network_core_impl {

// Records, times and announces the state of the HTTP channel: the current
// HttpChannelState, the last 256 states, and a single-shot time-to-live for
// the states that must not last. A transition outside the table of valid
// ones is logged and taken all the same.
class HttpChannelStateMachine : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxHistorySize = 256;

    explicit HttpChannelStateMachine(QObject* parent);

    void setState(const HttpChannelState& state);
    const HttpChannelState& state() const;
    const QList<HttpChannelState>& history() const { return m_history; }

    // -1 when the current state has no time-to-live.
    int stateTimeoutRemainingMillis() const;

    static qint64 stateTtlMillis(const HttpChannelState& state);
    static bool isValidTransition(const HttpChannelState& from, const HttpChannelState& to);

signals:
    void stateTransited();

public slots:
    void onStateTimeout();
    void deleteStateTimeoutTimerIfAny();
    void setStateTimeoutIfNeeded();

private:
    QList<HttpChannelState> m_history;
    QTimer* m_stateTimeoutTimer = nullptr;
};

} // namespace network_core_impl
