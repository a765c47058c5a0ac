/*
 * Names the download folder, prepares it and judges whether it and a file name may be used. ensure
 * creates only what is missing and then puts new and old folders through the same test, so a
 * folder that was there before with wider access is refused, not repaired.
 */
#include "live_update/impl/SetupFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace live_update_impl {

QString SetupFolder::path()
{
    // GenericCacheLocation has no application name in it, so programs of the same user that run
    // this code share one folder.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                           + QStringLiteral("/live-update"));
}

bool SetupFolder::ensure(const QString& path)
{
    QFileInfo info(path);
    // exists() follows links and is false for a dangling one. The extra isSymLink test keeps such
    // a link out of the creating branch, and it is refused below.
    if (!info.exists() && !info.isSymLink()) {
        if (!QDir().mkpath(path))
            return false;
        // mkpath leaves the access rights to the process's umask, so they are narrowed here. The
        // result needs no check of its own, because the permissions are read again at the end.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // QFileInfo caches what it has read, so a new one is needed to see the folder just made.
        info = QFileInfo(path);
    }
    // isDir and ownerId look at a link's target, so a link to a proper folder would pass them;
    // only isSymLink turns it away.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != uint(geteuid()))
        return false;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // A single bit for group or others is enough to refuse: 0700 passes, 0750 does not.
    return (info.permissions() & others) == 0;
}

bool SetupFolder::isAcceptableFileName(const QString& name)
{
    // One letter or digit, then up to 99 more characters: a name of 100 letters passes and one of
    // 101 does not. The stricter first character rules out "..", hidden names and names such as
    // "-x" that look like an option, and a slash is not in the set, so a path cannot match.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,99}$"));
    return pattern.match(name).hasMatch();
}

} // namespace live_update_impl
