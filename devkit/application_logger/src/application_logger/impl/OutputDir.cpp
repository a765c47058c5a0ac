/*
 * Builds paths below the application data location and makes sure that an output folder exists
 * before files are put into it.
 */
#include "application_logger/impl/OutputDir.h"

#include "application_logger/impl/OutputFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace application_logger_impl {

QString appDataSubdirPath(const QString& name)
{
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + name);
}

// A failed mkdir still counts as success if the folder exists by then, for instance because
// another process made it in the meantime.
bool makeOutputDir(const QString& path, bool ownFolder)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        if (ownFolder)
            QFile::setPermissions(path, kOwnerOnlyDir);
        return true;
    }
    // The parents are ordinary folders; only the output's own folder is closed.
    if (QDir().mkpath(info.absolutePath()) && (QDir().mkdir(path, kOwnerOnlyDir) || QFileInfo(path).isDir()))
        return true;
    reportOutputFailure(QStringLiteral("Cannot create directory: "), path);
    return false;
}

} // namespace application_logger_impl
