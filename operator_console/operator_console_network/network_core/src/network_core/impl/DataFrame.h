#pragma once

#include "network_core/impl/NetworkUnit.h"

#include <QString>

#include <utility>

namespace network_core_impl {

// A unit carrying a command (console to server) or an event (server to
// console), with the delivery fields the sender keeps while it waits for the
// acknowledgement.
class DataFrame : public NetworkUnit
{
public:
    // An outgoing frame: takes the next process-wide data-frame id, seeded
    // once with the current time in milliseconds.
    explicit DataFrame(const QString& networkString);
    // A received frame.
    DataFrame(qint64 dataFrameId, const QString& networkString, bool isSynchronized);
    DataFrame(const DataFrame&) = default;

    const QString& networkString() const { return m_networkString; }
    // The network string, leaving the frame's empty: a received frame hands
    // its text on without a copy.
    QString takeNetworkString() { return std::exchange(m_networkString, QString()); }
    bool isSynchronized() const { return m_isSynchronized; }
    int sendCounter() const { return m_sendCounter; }
    qint64 lastSendAttemptTimeMillis() const { return m_lastSendAttemptTimeMillis; }

    void setLastSendAttemptTimeMillis(qint64 millis) { m_lastSendAttemptTimeMillis = millis; }
    void incrementSendCounter() { ++m_sendCounter; }

    // Java hash of "<id> <networkString>".
    int checksum() const;
    // "<id> <networkString> <checksum>"; never carries the "!" mark.
    QString toUnitString() const;
    // Debug form; an operator login shows only its name and transaction id
    // followed by " ******".
    QString toString() const;

    // The operator's login command, whose arguments hold the password.
    static bool isOperatorLogin(const QString& networkString);

private:
    QString head() const;

    QString m_networkString;
    bool m_isSynchronized = false;
    int m_sendCounter = 0;
    qint64 m_lastSendAttemptTimeMillis = 0;
};

} // namespace network_core_impl
