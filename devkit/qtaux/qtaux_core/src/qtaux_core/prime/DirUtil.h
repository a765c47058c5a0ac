#pragma once

#include <QString>

// Folder-tree helpers: create a path, copy, measure and prune trees.
class DirUtil
{
public:
    // True when the folder exists afterwards. The first part of the path
    // is its root ("/" or a drive) and must already exist.
    static bool ensurePathExists(const QString& path);

    // Copies the tree below source into target; existing files are kept.
    static void copyDirRecursively(const QString& source, const QString& target);

    // Total size of every file in the tree, hidden and system ones included.
    static qint64 dirSize(const QString& path);

    // Removes every folder of the tree that holds no files, the root too.
    static void removeEmptyDirs(const QString& path);
};
