/*
 * Reads local files out of mime data and opens folders recursively. localFilePaths() calls
 * collectFiles() for each URL, which starts the result list and the set of visited folders that
 * collectInto() shares through its recursion. Both start empty for each URL, so the limit counts
 * per URL, and a file reached through two URLs is listed twice.
 */
#include "text_message_editor_gui/impl/MimeDataFiles.h"

#include <QDir>
#include <QMimeData>
#include <QSet>
#include <QUrl>

namespace text_message_editor_gui_impl {

namespace mime_data_files_cpp {

    void collectInto(const QFileInfo& info, int maxCount, QSet<QString>* visitedFolders, QList<QFileInfo>* files)
    {
        if (files->size() >= maxCount) {
            return;
        }
        if (info.isFile()) {
            files->append(info);
            return;
        }
        if (!info.isDir()) {
            return;
        }
        // The canonical path resolves links, so a link back to a visited folder ends here instead
        // of recursing without end. It is empty when the folder does not exist.
        const QString canonical = info.canonicalFilePath();
        if (canonical.isEmpty() || visitedFolders->contains(canonical)) {
            return;
        }
        visitedFolders->insert(canonical);
        // Hidden entries are left out, as the filter does not ask for them. Without sorting, the
        // file system's order decides which files fall within the limit.
        const QFileInfoList entries =
            QDir(info.filePath()).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo& entry : entries) {
            collectInto(entry, maxCount, visitedFolders, files);
            if (files->size() >= maxCount) {
                return;
            }
        }
    }

} // namespace mime_data_files_cpp

bool hasLocalFiles(const QMimeData* source)
{
    const QList<QUrl> urls = source->urls();
    for (const QUrl& url : urls) {
        // An existing folder counts as well, even an empty one.
        if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile())) {
            return true;
        }
    }
    return false;
}

QStringList localFilePaths(const QMimeData* source, int maxFilesPerUrl)
{
    QStringList paths;
    const QList<QUrl> urls = source->urls();
    for (const QUrl& url : urls) {
        // A URL that is not local gives an empty path, for which collectFiles() returns nothing.
        for (const QFileInfo& file : collectFiles(QFileInfo(url.toLocalFile()), maxFilesPerUrl)) {
            paths.append(file.absoluteFilePath());
        }
    }
    return paths;
}

QList<QFileInfo> collectFiles(const QFileInfo& info, int maxCount)
{
    QList<QFileInfo> files;
    if (maxCount <= 0 || info.filePath().isEmpty()) {
        return files;
    }
    QSet<QString> visitedFolders;
    mime_data_files_cpp::collectInto(info, maxCount, &visitedFolders, &files);
    return files;
}

} // namespace text_message_editor_gui_impl
