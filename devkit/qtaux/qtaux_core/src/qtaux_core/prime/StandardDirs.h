#pragma once

#include <QDir>
#include <QString>

// The program's resources folder (sounds, dictionaries, fonts) and a
// folder-or-fallback helper.
class StandardDirs
{
public:
    // GUI thread only.
    static QDir resourcesDir();

    // True when the program runs installed: it sits in "<prefix>/bin" beside
    // its data folder "<prefix>/share/<application name>". A program run
    // from its build tree is not installed. False before the application
    // object exists.
    static bool isProgramInstalled();

    // The cleaned path's folder, created when missing; the fallback (after
    // logging) when it cannot be created.
    static QDir ensureDir(const QString& path, const QDir& fallback);
};

namespace standard_dirs_impl {
// The resources folder for a program in appDirPath (forward slashes): the
// part before "/GeneratedFiles/" for a build inside the source tree, the
// installed data folder "<prefix>/share/<appName>" when the program sits in
// "<prefix>/bin" beside one, else the program's own folder.
QString resourcesDirPath(const QString& appDirPath, const QString& appName);
// "<prefix>/share/<appName>" for a program in "<prefix>/bin" when that folder
// exists, else empty.
QString installedDataDirPath(const QString& appDirPath, const QString& appName);
} // namespace standard_dirs_impl
