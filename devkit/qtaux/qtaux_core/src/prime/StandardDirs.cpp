/*
 * Locates the application's resource directory from where the executable lies and creates
 * directories on request. Both public methods turn native separators into "/" before they look at
 * a path.
 */
#include "prime/StandardDirs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QThread>

namespace standard_dirs_impl {

// "/w/app/GeneratedFiles/debug" gives "/w/app"; "/usr/bin" with the name "demo" gives
// "/usr/share/demo" if that is a directory, else "/usr/bin".
QString resourcesDirPath(const QString& appDirPath, const QString& appName)
{
    const QString generatedFiles = QStringLiteral("/GeneratedFiles/");
    const qsizetype index = appDirPath.indexOf(generatedFiles);
    if (index >= 0)
        return appDirPath.left(index);
    if (!appName.isEmpty()) {
        const QString installed = QDir::cleanPath(appDirPath + QStringLiteral("/../share/") + appName);
        if (QFileInfo(installed).isDir())
            return installed;
    }
    return appDirPath;
}

} // namespace standard_dirs_impl

QDir StandardDirs::resourcesDir()
{
    Q_ASSERT(QCoreApplication::instance()->thread() == QThread::currentThread());
    const QString appDir = QDir::fromNativeSeparators(QCoreApplication::applicationDirPath());
    return QDir(standard_dirs_impl::resourcesDirPath(appDir, QCoreApplication::applicationName()));
}

QDir StandardDirs::ensureDir(const QString& path, const QDir& fallback)
{
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QDir().mkpath(cleaned);
    // The directory check alone decides: a plain file at the path also leads to the fallback,
    // which is returned unchecked.
    if (QFileInfo(cleaned).isDir())
        return QDir(cleaned);
    qCritical() << "Cannot create directory: \"" << cleaned << "\".";
    return fallback;
}
