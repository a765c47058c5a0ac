/*
 * Holds one reading of memory figures in bytes, obtained through RamInfoFetcher, and turns it into
 * text.
 */
#include "RamInfo.h"

#include "impl/RamInfoFetcher.h"

RamInfo::RamInfo(qint64 systemTotalRamInBytes, qint64 systemFreeRamInBytes, qint64 currentProcessRamUseInBytes)
    : m_isNull(false)
    , m_systemTotalRamInBytes(systemTotalRamInBytes)
    , m_systemFreeRamInBytes(systemFreeRamInBytes)
    , m_currentProcessRamUseInBytes(currentProcessRamUseInBytes)
{
}

RamInfo RamInfo::fetch()
{
    return system_info_kit_impl::RamInfoFetcher::fetch();
}

QString RamInfo::toString() const
{
    // A null object prints without figures, so that its values can't be mistaken for a reading.
    if (m_isNull)
        return QStringLiteral("RamInfo[Null]");
    return QStringLiteral("RamInfo[m_systemTotalRamInBytes=%1, m_systemFreeRamInBytes=%2, m_currentProcessRamUseInBytes=%3]")
        .arg(m_systemTotalRamInBytes)
        .arg(m_systemFreeRamInBytes)
        .arg(m_currentProcessRamUseInBytes);
}
