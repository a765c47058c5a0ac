/*
 * Collects three memory figures and gives a null result, after logging an error, as soon as one of
 * them can't be read.
 */
#include "system_info_kit/impl/RamInfoFetcher.h"

#include "system_info_kit/impl/ProcFiles.h"

#include <QDebug>

namespace system_info_kit_impl {

RamInfo RamInfoFetcher::fetch(const QString& procRoot)
{
    const QString meminfo = procRoot + QStringLiteral("/meminfo");
    qint64 total = 0, available = 0, resident = 0;
    // MemAvailable also counts memory that the kernel can reclaim, such as caches, so it is
    // usually larger than MemFree.
    if (!ProcFiles::kilobyteField(meminfo, "MemTotal", &total)
        || !ProcFiles::kilobyteField(meminfo, "MemAvailable", &available)) {
        qCritical() << "Error on GlobalMemoryStatusEx call";
        return RamInfo();
    }
    if (!ProcFiles::kilobyteField(procRoot + QStringLiteral("/self/status"), "VmRSS", &resident)) {
        qCritical() << "Error on GetProcessMemoryInfo call";
        return RamInfo();
    }
    return RamInfo(total, available, resident);
}

} // namespace system_info_kit_impl
