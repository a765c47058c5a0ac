/*
 * Finds the program's data folder from the folder its executable sits in, and creates folders on
 * request. Both queries convert the executable's folder to forward slashes and pass it with the
 * application name to the path helpers, which touch the disk only to test for a folder. The
 * resources lookup and the installed test share one helper, so they agree on where installed data
 * lies.
 */
#include "qtaux_core/prime/StandardDirs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QThread>

namespace standard_dirs_impl {

QString resourcesDirPath(const QString& appDirPath, const QString& appName)
{
    // Tested first, so a build tree wins over installed data: "/src/app/GeneratedFiles/x64" gives
    // "/src/app" without touching the disk.
    const QString generatedFiles = QStringLiteral("/GeneratedFiles/");
    const qsizetype index = appDirPath.indexOf(generatedFiles);
    if (index >= 0)
        return appDirPath.left(index);
    const QString installed = installedDataDirPath(appDirPath, appName);
    return installed.isEmpty() ? appDirPath : installed;
}

QString installedDataDirPath(const QString& appDirPath, const QString& appName)
{
    // With no name the path would end at "share" itself, and a folder there would pass for the
    // program's data.
    if (appName.isEmpty())
        return QString();
    // cleanPath folds the parent step: "/opt/bin/../share/Name" becomes "/opt/share/Name".
    const QString installed = QDir::cleanPath(appDirPath + QStringLiteral("/../share/") + appName);
    return QFileInfo(installed).isDir() ? installed : QString();
}

} // namespace standard_dirs_impl

QDir StandardDirs::resourcesDir()
{
    // The application object must already exist here, since its thread is read.
    Q_ASSERT(QCoreApplication::instance()->thread() == QThread::currentThread());
    const QString appDir = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
    return QDir(standard_dirs_impl::resourcesDirPath(appDir, QCoreApplication::applicationName()));
}

bool StandardDirs::isProgramInstalled()
{
    if (!QCoreApplication::instance())
        return false;
    const QString appDir = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
    return !standard_dirs_impl::installedDataDirPath(appDir, QCoreApplication::applicationName()).isEmpty();
}

QDir StandardDirs::ensureDir(const QString& path, const QDir& fallback)
{
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QDir().mkpath(cleaned);
    // The disk decides, not mkpath's result: a folder that was already there counts as success.
    if (QFileInfo(cleaned).isDir())
        return QDir(cleaned);
    qCritical() << "Cannot create directory: \"" << cleaned << "\".";
    return fallback;
}
