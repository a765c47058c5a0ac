#pragma once

#include <QFileDevice>
#include <QString>

namespace application_logger_impl {

// Logs and crash reports may hold chat text and account names: their files
// are readable and writable by the owner only, their folders open to the
// owner only.
constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyDir =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The named sub-folder of the program's data folder, in native separators.
QString appDataSubdirPath(const QString& name);

// Creates the folder of one of the logger's outputs when missing, open to
// the owner only; reports the failure and returns false when it cannot be
// made. An existing folder of the program's own (ownFolder) is closed to
// others too; a folder the user chose keeps its permissions.
bool makeOutputDir(const QString& path, bool ownFolder);

} // namespace application_logger_impl
