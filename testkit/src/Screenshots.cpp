/*
 * Finds the screenshots folder, creating it when needed, and builds picture paths in it.
 * OC_SCREENSHOT_DIR comes first, else the nearest folder at or above the program that holds a
 * CMakeCache.txt.
 */
#include "Screenshots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString Screenshots::dir()
{
    const QString configured = qEnvironmentVariable("OC_SCREENSHOT_DIR");
    if (!configured.isEmpty())
        return QDir().mkpath(configured) ? configured : QString();
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("CMakeCache.txt")))) {
            const QString path = dir.filePath(QStringLiteral("screenshots"));
            return QDir().mkpath(path) ? path : QString();
        }
    } while (dir.cdUp());
    return QString();
}

QString Screenshots::pngPath(const QString& name)
{
    // Without a folder the path is empty too, not "/name.png" in the root.
    const QString folder = dir();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name + QStringLiteral(".png");
}
