/*
 * Makes a non-null OsInfo from given values, or has OsInfoFetcher collect them from its default
 * folder.
 */
#include "system_info_kit/OsInfo.h"

#include "system_info_kit/impl/OsInfoFetcher.h"

OsInfo::OsInfo(const QString& osName, const QStringList& processNames)
    : m_isNull(false)
    , m_osName(osName)
    , m_processNames(processNames)
{
}

OsInfo OsInfo::fetch()
{
    return system_info_kit_impl::OsInfoFetcher::fetch();
}
