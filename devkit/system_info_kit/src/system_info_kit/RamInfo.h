/*
 * Carries one memory reading as a plain value whose figures can be read but not set one by one.
 */
#pragma once

#include <QString>

// The system's physical memory and what this process uses of it.
class RamInfo
{
public:
    RamInfo() = default; // null
    RamInfo(qint64 systemTotalRamInBytes, qint64 systemFreeRamInBytes, qint64 currentProcessRamUseInBytes);

    static RamInfo fetch();

    bool isNull() const { return m_isNull; }
    qint64 systemTotalRamInBytes() const { return m_systemTotalRamInBytes; }
    // RamInfoFetcher fills this from MemAvailable, not from MemFree.
    qint64 systemFreeRamInBytes() const { return m_systemFreeRamInBytes; }
    qint64 currentProcessRamUseInBytes() const { return m_currentProcessRamUseInBytes; }

    QString toString() const;

private:
    // While this is true the zeros below mean that there is no reading.
    bool m_isNull = true;
    qint64 m_systemTotalRamInBytes = 0;
    qint64 m_systemFreeRamInBytes = 0;
    qint64 m_currentProcessRamUseInBytes = 0;
};
