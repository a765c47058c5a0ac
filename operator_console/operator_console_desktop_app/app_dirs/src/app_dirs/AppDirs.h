#pragma once

#include <QString>

// Two folders of the program, found once on first use (GUI thread only):
// the notification sounds beside the program's resources, and the program's
// own folder in the system's temporary directory. A missing sound folder is
// reported once, by a warning shown from the event loop, and only costs the
// sounds; a temporary folder that cannot be made ends the program with exit
// code 1 once its box is closed.
class AppDirs
{
public:
    static const AppDirs& instance();

    // The resources folder followed by "/sound"; it need not exist.
    const QString& soundDir() const { return m_soundDir; }
    // A folder owned by the current user alone (0700); exists once the
    // singleton is built. Files the program writes for a moment (an image
    // on its way to a chat) go here.
    const QString& tempDir() const { return m_tempDir; }

private:
    AppDirs();
    // Tells the user of a folder that is missing or cannot be made; runs
    // after the singleton is built, never inside its construction.
    void reportProblems() const;

    QString m_soundDir;
    QString m_tempDir;
};

namespace app_dirs_impl {

// The folder name in the temporary directory: "QuorvaneConsole" and the
// user's id, so that users of one machine never share it.
QString privateTempDirName(uint userId);

// Makes sure tempRoot/<name> is a real folder owned by userId with no access
// for anyone else and returns its cleaned path. A folder in the way that is
// a link, belongs to someone else or grants wider access is left alone and a
// fresh folder tempRoot/<name>-XXXXXX is made instead. Empty when no folder
// can be made.
QString ensurePrivateTempDir(const QString& tempRoot, uint userId);

// Whether path is a folder (not a link) owned by userId with owner-only access.
bool isPrivateDir(const QString& path, uint userId);

} // namespace app_dirs_impl
