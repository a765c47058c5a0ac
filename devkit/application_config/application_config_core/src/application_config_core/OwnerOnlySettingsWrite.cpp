#include "application_config_core/OwnerOnlySettingsWrite.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace owner_only_settings_write_cpp {

constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolderMode = kFileMode | QFileDevice::ExeOwner;

// The store's file, or an empty text when the store is no file of its own.
QString storeFile(const QSettings& settings)
{
    const QFileInfo info(settings.fileName());
    return info.isAbsolute() ? info.absoluteFilePath() : QString();
}

} // namespace owner_only_settings_write_cpp

OwnerOnlySettingsWrite::OwnerOnlySettingsWrite(QSettings& settings)
    : m_settings(settings)
{
    const QString fileName = owner_only_settings_write_cpp::storeFile(m_settings);
    if (fileName.isEmpty() || QFileInfo::exists(fileName))
        return;
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder)) {
        qWarning() << "Cannot create the settings folder" << folder;
        return;
    }
    QFile::setPermissions(folder, owner_only_settings_write_cpp::kFolderMode);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly, owner_only_settings_write_cpp::kFileMode))
        qWarning() << "Cannot create the settings file" << fileName << file.errorString();
}

OwnerOnlySettingsWrite::~OwnerOnlySettingsWrite()
{
    m_settings.sync();
    restrictAccess();
}

void OwnerOnlySettingsWrite::restrictAccess() const
{
    const QString fileName = owner_only_settings_write_cpp::storeFile(m_settings);
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    if (!QFile::setPermissions(fileName, owner_only_settings_write_cpp::kFileMode))
        qWarning() << "Cannot make the settings file owner-only:" << fileName;
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QFile::setPermissions(folder, owner_only_settings_write_cpp::kFolderMode))
        qWarning() << "Cannot make the settings folder owner-only:" << folder;
}
