#pragma once

#include "network_events/NetworkCommand.h"

#include <QStringList>

#include <utility>

// A network of the kind Base (QuietNetwork, SteerableNetwork or
// ViewTestNetwork) that keeps every command handed to it as
// "NAME(arg,arg,...)", in the order it was handed over. While it refuses, it
// keeps nothing and answers false, as a network does while offline. Header
// only; users link network_events, and what Base needs.
template <typename Base>
class CommandRecordingNetwork : public Base
{
public:
    using Base::Base;

    bool sendCommandToServer(const NetworkCommand& command) override
    {
        if (m_refusing)
            return false;
        m_commands << command.name() + QLatin1Char('(') + command.args().toStringList().join(QLatin1Char(','))
                + QLatin1Char(')');
        return true;
    }

    const QStringList& commands() const { return m_commands; }
    // The commands kept so far, forgotten by the network.
    QStringList takeCommands() { return std::exchange(m_commands, {}); }
    void setRefusingCommands(bool refusing) { m_refusing = refusing; }

private:
    QStringList m_commands;
    bool m_refusing = false;
};
