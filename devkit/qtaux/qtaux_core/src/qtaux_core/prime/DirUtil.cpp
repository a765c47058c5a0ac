/*
 * Works on whole folder trees through Qt's file classes. Copying and pruning recurse folder by
 * folder, while measuring leaves the walk to one recursive iterator. Failures of single copies or
 * removals are not reported.
 */
#include "qtaux_core/prime/DirUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace dir_util_cpp {
// Hidden and system entries count too, so a folder holding just a hidden file is copied in full
// and is not taken for empty.
constexpr QDir::Filters AllEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
} // namespace dir_util_cpp

bool DirUtil::ensurePathExists(const QString& path)
{
    QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (parts.join(QString()).isEmpty())
        return false;
    // For "/a/b" the first part is empty and the root becomes "/"; for "C:\a" it becomes "C:/".
    const QString root = parts.takeFirst() + QLatin1Char('/');
    QDir rootDir(root);
    if (!rootDir.exists())
        return false;
    if (parts.isEmpty())
        return true;
    const QString rest = parts.join(QLatin1Char('/'));
    if (rest.isEmpty())
        return false;
    return rootDir.mkpath(rest);
}

void DirUtil::copyDirRecursively(const QString& source, const QString& target)
{
    using namespace dir_util_cpp;
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return;
    QDir targetDir(target);
    if (!targetDir.exists())
        QDir().mkdir(target);
    // QFile::copy refuses to overwrite, which is what keeps files already in the target.
    const QFileInfoList entries = sourceDir.entryInfoList(AllEntries);
    for (const QFileInfo& entry : entries) {
        const QString targetPath = targetDir.filePath(entry.fileName());
        if (entry.isDir())
            copyDirRecursively(entry.filePath(), targetPath);
        else
            QFile::copy(entry.filePath(), targetPath);
    }
}

qint64 DirUtil::dirSize(const QString& path)
{
    qint64 size = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        size += it.fileInfo().size();
    }
    return size;
}

void DirUtil::removeEmptyDirs(const QString& path)
{
    using namespace dir_util_cpp;
    QDir dir(path);
    // Subfolders go first: a folder that held just empty folders is itself empty by the time it is
    // checked below.
    const QFileInfoList subDirs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& subDir : subDirs)
        removeEmptyDirs(subDir.filePath());
    if (dir.exists() && dir.entryList(AllEntries).isEmpty())
        dir.rmdir(dir.absolutePath());
}
