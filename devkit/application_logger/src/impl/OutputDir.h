#pragma once

#include <QString>

namespace application_logger_impl {

// The named sub-folder of the program's data folder, in native separators.
QString appDataSubdirPath(const QString& name);

// Creates the folder of one of the logger's outputs when missing; reports
// the failure and returns false when it cannot be made.
bool makeOutputDir(const QString& path);

} // namespace application_logger_impl
