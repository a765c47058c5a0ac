#pragma once

#include "system_info_kit/RamInfo.h"

namespace system_info_kit_impl {

// Memory totals from meminfo and this process's resident size from its status.
class RamInfoFetcher
{
public:
    static RamInfo fetch(const QString& procRoot = QStringLiteral("/proc"));
};

} // namespace system_info_kit_impl
