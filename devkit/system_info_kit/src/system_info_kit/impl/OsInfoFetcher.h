#pragma once

#include "system_info_kit/OsInfo.h"

namespace system_info_kit_impl {

// The system's pretty name and the executable name of every process,
// in process-id order.
class OsInfoFetcher
{
public:
    static OsInfo fetch(const QString& procRoot = QStringLiteral("/proc"));

    // The file name of a process's executable, else its short command name.
    static QString processName(const QString& processDir);
};

} // namespace system_info_kit_impl
