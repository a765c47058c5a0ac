/*
 * Holds one reading of memory figures, which RamInfoFetcher supplies, and describes it as text
 * through ToStringHelper.
 */
#include "system_info_kit/RamInfo.h"

#include "system_info_kit/impl/RamInfoFetcher.h"
#include "qtaux_core/prime/ToStringHelper.h"

// The result counts as non-null even if the figures are all 0; a null object comes from the
// default constructor.
RamInfo::RamInfo(qint64 systemTotalRamInBytes, qint64 systemFreeRamInBytes, qint64 currentProcessRamUseInBytes)
    : m_isNull(false)
    , m_systemTotalRamInBytes(systemTotalRamInBytes)
    , m_systemFreeRamInBytes(systemFreeRamInBytes)
    , m_currentProcessRamUseInBytes(currentProcessRamUseInBytes)
{
}

RamInfo RamInfo::fetch()
{
    // Without an argument the fetcher reads below /proc.
    return system_info_kit_impl::RamInfoFetcher::fetch();
}

QString RamInfo::toString() const
{
    ToStringHelper helper(QStringLiteral("RamInfo"));
    helper.add(QStringLiteral("m_isNull"), m_isNull);
    helper.add(QStringLiteral("m_systemTotalRamInBytes"), m_systemTotalRamInBytes);
    helper.add(QStringLiteral("m_systemFreeRamInBytes"), m_systemFreeRamInBytes);
    helper.add(QStringLiteral("m_currentProcessRamUseInBytes"), m_currentProcessRamUseInBytes);
    return helper.toString();
}
