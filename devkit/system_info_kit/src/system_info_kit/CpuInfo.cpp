/*
 * Makes a non-null CpuInfo from given values, or has CpuInfoFetcher read them from its default
 * folder.
 */
#include "system_info_kit/CpuInfo.h"

#include "system_info_kit/impl/CpuInfoFetcher.h"

CpuInfo::CpuInfo(const QString& processorName, bool isProcessTranslated)
    : m_isNull(false)
    , m_processorName(processorName)
    , m_isProcessTranslated(isProcessTranslated)
{
}

CpuInfo CpuInfo::fetch()
{
    return system_info_kit_impl::CpuInfoFetcher::fetch();
}
