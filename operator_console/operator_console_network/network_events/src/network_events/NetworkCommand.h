#pragma once

#include "network_events/Args.h"

#include <QString>

// One request of the console to the chat server: an upper-case command name
// and its arguments. Its network string ("NAME txId args") takes the next
// value of the process-wide transaction counter the first time it is made,
// and keeps it however often it is asked for again.
class NetworkCommand
{
public:
    NetworkCommand(const QString& name, const Args& args);

    const QString& name() const { return m_name; }
    const Args& args() const { return m_args; }

    // Not thread-safe: the transaction counter belongs to the GUI thread.
    QString toNetworkString() const;

private:
    QString m_name;
    Args m_args;
    mutable QString m_networkString;
};
