/*
 * Keeps outgoing data frames until they are acknowledged, and hands out those that are due for
 * sending. A frame made from a command keeps that command in its entry, so the command can be
 * returned to the caller when the frame is given up or the pool is cleared. Given-up commands
 * gather in a list until takeGivenUpCommands or clear collects them.
 */
#include "network_core/DataFramePool.h"

#include "time/WallClock.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace network_core_impl {

void DataFramePool::add(const DataFrame& dataFrame)
{
    m_entries.push_back({std::make_unique<DataFrame>(dataFrame), std::nullopt});
    qDebug() << "Added for delivery:" << dataFrame.toString();
}

void DataFramePool::add(const NetworkCommand& command)
{
    // The other add appends at the end, so back() on the next line is the entry just made.
    add(DataFrame(command.toNetworkString()));
    m_entries.back().command = command;
}

void DataFramePool::deleteDataFrameByDataFrameId(qint64 dataFrameId)
{
    std::erase_if(m_entries, [dataFrameId](const Entry& entry) {
        if (entry.dataFrame->dataFrameId() != dataFrameId)
            return false;
        qDebug() << "Delivered:" << entry.dataFrame->toString();
        return true;
    });
}

void DataFramePool::deleteFailedDataFrames()
{
    std::erase_if(m_entries, [this](const Entry& entry) {
        // The counter alone decides, so a frame goes at the first check after its fifth send, even
        // if the resend interval has not passed.
        if (entry.dataFrame->sendCounter() < sendLimit)
            return false;
        // A lost command is worth a warning: the operator's action did not
        // reach the server.
        qWarning() << "NETWORK_ERROR: Fail to deliver data frame: " << entry.dataFrame->toString();
        if (entry.command)
            m_givenUpCommands.append(*entry.command);
        return true;
    });
}

bool DataFramePool::isDue(const DataFrame& dataFrame, qint64 nowMillis)
{
    // The comparison is strict: a frame sent at 1000 is due from 11001 on, not at 11000.
    return dataFrame.lastSendAttemptTimeMillis() + resendIntervalMillis < nowMillis;
}

bool DataFramePool::hasDueDataFrames()
{
    deleteFailedDataFrames();
    const qint64 now = WallClock::nowMillis();
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [now](const Entry& entry) { return isDue(*entry.dataFrame, now); });
}

QStringList DataFramePool::takeDueUnitStrings()
{
    deleteFailedDataFrames();
    const qint64 now = WallClock::nowMillis();
    QStringList unitStrings;
    for (const Entry& entry : m_entries) {
        DataFrame& dataFrame = *entry.dataFrame;
        if (!isDue(dataFrame, now))
            continue;
        // Time and counter change before the caller sends anything, so an attempt counts even when
        // its request fails later.
        dataFrame.setLastSendAttemptTimeMillis(now);
        dataFrame.incrementSendCounter();
        unitStrings.append(dataFrame.toUnitString());
    }
    return unitStrings;
}

QList<NetworkCommand> DataFramePool::takeGivenUpCommands()
{
    // Leaves an empty list behind, so each given-up command is reported once.
    return std::exchange(m_givenUpCommands, {});
}

QList<NetworkCommand> DataFramePool::clear()
{
    // Commands given up earlier come first, then those still waiting in the order they were added;
    // frames without a command vanish unreported.
    QList<NetworkCommand> dropped = takeGivenUpCommands();
    for (const Entry& entry : m_entries) {
        if (entry.command)
            dropped.append(*entry.command);
    }
    m_entries.clear();
    return dropped;
}

} // namespace network_core_impl
