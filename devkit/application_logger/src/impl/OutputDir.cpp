/*
 * Builds paths below the application data location and creates output folders with their parents;
 * a folder that already exists counts as success, a failure is reported.
 */
#include "impl/OutputDir.h"

#include "impl/OutputFailure.h"

#include <QDir>
#include <QStandardPaths>

namespace application_logger_impl {

QString appDataSubdirPath(const QString& name)
{
    return QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + name);
}

bool makeOutputDir(const QString& path)
{
    if (QDir().mkpath(path))
        return true;
    reportOutputFailure(QStringLiteral("Cannot create directory: "), path);
    return false;
}

} // namespace application_logger_impl
