#include "network_core/DataFramePool.h"

#include "time/WallClock.h"

#include <QDebug>

#include <algorithm>

namespace network_core_impl {

void DataFramePool::add(const DataFrame& dataFrame)
{
    m_dataFrames.push_back(std::make_unique<DataFrame>(dataFrame));
    qDebug() << "Added for delivery:" << dataFrame.toString();
}

void DataFramePool::deleteDataFrameByDataFrameId(qint64 dataFrameId)
{
    std::erase_if(m_dataFrames, [dataFrameId](const std::unique_ptr<DataFrame>& dataFrame) {
        if (dataFrame->dataFrameId() != dataFrameId)
            return false;
        qDebug() << "Delivered:" << dataFrame->toString();
        return true;
    });
}

void DataFramePool::deleteFailedDataFrames()
{
    std::erase_if(m_dataFrames, [](const std::unique_ptr<DataFrame>& dataFrame) {
        if (dataFrame->sendCounter() < sendLimit)
            return false;
        // A lost command is worth a warning: the operator's action did not
        // reach the server.
        qWarning() << "NETWORK_ERROR: Fail to deliver data frame: " << dataFrame->toString();
        return true;
    });
}

bool DataFramePool::isDue(const DataFrame& dataFrame, qint64 nowMillis)
{
    return dataFrame.lastSendAttemptTimeMillis() + resendIntervalMillis < nowMillis;
}

bool DataFramePool::hasDueDataFrames()
{
    deleteFailedDataFrames();
    const qint64 now = WallClock::nowMillis();
    return std::any_of(m_dataFrames.begin(), m_dataFrames.end(),
                       [now](const std::unique_ptr<DataFrame>& dataFrame) { return isDue(*dataFrame, now); });
}

QStringList DataFramePool::takeDueUnitStrings()
{
    deleteFailedDataFrames();
    const qint64 now = WallClock::nowMillis();
    QStringList unitStrings;
    for (const std::unique_ptr<DataFrame>& dataFrame : m_dataFrames) {
        if (!isDue(*dataFrame, now))
            continue;
        dataFrame->setLastSendAttemptTimeMillis(now);
        dataFrame->incrementSendCounter();
        unitStrings.append(dataFrame->toUnitString());
    }
    return unitStrings;
}

void DataFramePool::clear()
{
    m_dataFrames.clear();
}

} // namespace network_core_impl
