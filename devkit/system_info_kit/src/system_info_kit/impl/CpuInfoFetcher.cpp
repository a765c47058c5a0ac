/*
 * Takes the processor's name from the first "model name" line of cpuinfo; without such a line the
 * result is null and nothing is logged.
 */
#include "system_info_kit/impl/CpuInfoFetcher.h"

#include "system_info_kit/impl/ProcFiles.h"

namespace system_info_kit_impl {

CpuInfo CpuInfoFetcher::fetch(const QString& procRoot)
{
    QString name;
    if (!ProcFiles::field(procRoot + QStringLiteral("/cpuinfo"), "model name", &name))
        return CpuInfo();
    return CpuInfo(name, false);
}

} // namespace system_info_kit_impl
