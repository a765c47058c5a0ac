/*
 * Keeps outgoing frames in the order they were added until they are acknowledged or given up. Both
 * the due check and the taking of frames first remove those at the send limit, then pick the due
 * ones by the same rule. Taking also remembers the ids, so that a failure reported later marks
 * just the frames of that request.
 */
#include "network_core/impl/DataFramePool.h"

#include "qtaux_core/time/WallClock.h"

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
    add(DataFrame(command.toNetworkString()));
    // The other overload has just put the new frame at the back, so this is its entry.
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
    // A frame never sent has time 0 and is due at once. One sent at 1000 is due from 11001 on.
    return dataFrame.lastSendAttemptTimeMillis() + resendIntervalMillis < nowMillis;
}

std::vector<DataFramePool::Entry*> DataFramePool::dueEntries(qint64 nowMillis)
{
    // The pointers lead into m_entries and hold only until an entry is added or erased.
    std::vector<Entry*> due;
    bool behindFailedFrame = false;
    for (Entry& entry : m_entries) {
        const DataFrame& dataFrame = *entry.dataFrame;
        if (!isDue(dataFrame, nowMillis)) {
            behindFailedFrame = behindFailedFrame || entry.lastSendFailed;
            continue;
        }
        // Only frames never sent are held back. If A failed and is still waiting, a new B stays
        // behind it; once A is due, both leave together, A first.
        if (behindFailedFrame && dataFrame.sendCounter() == 0)
            continue;
        due.push_back(&entry);
    }
    return due;
}

bool DataFramePool::hasDueDataFrames()
{
    deleteFailedDataFrames();
    return !dueEntries(WallClock::nowMillis()).empty();
}

QStringList DataFramePool::takeDueUnitStrings()
{
    // Must come before dueEntries, as erasing entries would invalidate the pointers it returns.
    deleteFailedDataFrames();
    const qint64 now = WallClock::nowMillis();
    QStringList unitStrings;
    m_lastTakenIds.clear();
    for (Entry* entry : dueEntries(now)) {
        DataFrame& dataFrame = *entry->dataFrame;
        dataFrame.setLastSendAttemptTimeMillis(now);
        dataFrame.incrementSendCounter();
        // The new attempt has no outcome yet; the mark returns only if lastTakenFailed is called.
        entry->lastSendFailed = false;
        m_lastTakenIds.insert(dataFrame.dataFrameId());
        unitStrings.append(dataFrame.toUnitString());
    }
    return unitStrings;
}

void DataFramePool::lastTakenFailed()
{
    // Matched by id, since entries may have been removed or added since the request was made up.
    for (Entry& entry : m_entries) {
        if (m_lastTakenIds.contains(entry.dataFrame->dataFrameId()))
            entry.lastSendFailed = true;
    }
}

QList<NetworkCommand> DataFramePool::takeGivenUpCommands()
{
    return std::exchange(m_givenUpCommands, {});
}

QList<NetworkCommand> DataFramePool::clear()
{
    // Taken first, so that commands already given up come before those still waiting.
    QList<NetworkCommand> dropped = takeGivenUpCommands();
    for (const Entry& entry : m_entries) {
        if (entry.command)
            dropped.append(*entry.command);
    }
    m_entries.clear();
    m_lastTakenIds.clear();
    return dropped;
}

} // namespace network_core_impl
