#pragma once

#include "system_info_kit/CpuInfo.h"

namespace system_info_kit_impl {

// The processor's model name from the process file system.
class CpuInfoFetcher
{
public:
    static CpuInfo fetch(const QString& procRoot = QStringLiteral("/proc"));
};

} // namespace system_info_kit_impl
