/*
 * Finds the sound folder and the private temporary folder when the singleton is first asked for,
 * and tells the user of what is wrong with them. The constructor does nothing but fill in the two
 * paths, and instance() reports afterwards, so a box's event loop runs with the singleton already
 * complete. The temporary folder is reused when it passes the privacy test, and otherwise replaced
 * by a fresh one with a random suffix.
 */
#include "app_dirs/AppDirs.h"

#include "config/ConfigPhrases.h"
#include "qtaux_core/prime/DirUtil.h"
#include "qtaux_core/prime/StandardDirs.h"
#include "qtaux_widgets_base/common/ModalDialog.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdlib>
#include <unistd.h>

namespace app_dirs_impl {

QString privateTempDirName(uint userId)
{
    return QStringLiteral("QuorvaneConsole-") + QString::number(userId);
}

bool isPrivateDir(const QString& path, uint userId)
{
    const QFileInfo info(path);
    // The link test is needed besides isDir(), which follows links: a link to a private folder of
    // the same user would pass the other two tests.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != userId)
        return false;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // Mode 0700 leaves no group or other bit and passes; 0750 leaves ReadGroup and ExeGroup and
    // fails.
    return (info.permissions() & others) == 0;
}

QString ensurePrivateTempDir(const QString& tempRoot, uint userId)
{
    const QString path = QDir::cleanPath(tempRoot + QLatin1Char('/') + privateTempDirName(userId));
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one; the second test keeps such a link
    // from being taken for a free name.
    if (!info.exists() && !info.isSymLink()) {
        // The permissions are set after the folder is made, as its first mode depends on the
        // umask, and the result is tested again before it is used.
        if (DirUtil::ensurePathExists(path)
            && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            && isPrivateDir(path, userId))
            return path;
    } else if (isPrivateDir(path, userId)) {
        return path;
    }
    qWarning().noquote() << "Temporary folder not private, using a fresh one instead:" << path;
    QTemporaryDir fresh(path + QStringLiteral("-XXXXXX"));
    if (!fresh.isValid())
        return QString();
    // The folder must outlive this local object, whose destructor would remove it.
    fresh.setAutoRemove(false);
    return QDir::cleanPath(fresh.path());
}

} // namespace app_dirs_impl

const AppDirs& AppDirs::instance()
{
    // The constructor runs no event loop: a lookup from one (a timer's sound
    // while a box is open) would enter the static's initialisation again.
    static const AppDirs appDirs;
    static bool reported = false;
    if (!reported) {
        // Set before the report: the critical box runs an event loop, and a lookup from there must
        // not open a second box.
        reported = true;
        appDirs.reportProblems();
    }
    return appDirs;
}

AppDirs::AppDirs()
{
    m_soundDir = StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/sound");
    m_tempDir = app_dirs_impl::ensurePrivateTempDir(QDir::tempPath(), ::getuid());
}

void AppDirs::reportProblems() const
{
    if (m_tempDir.isEmpty()) {
        const QString wanted = QDir::cleanPath(QDir::tempPath() + QLatin1Char('/')
                                               + app_dirs_impl::privateTempDirName(::getuid()));
        ModalDialog(new QMessageBox(QMessageBox::Critical, ConfigPhrases::cannotCreateTempDirectory(),
                                    ConfigPhrases::cannotCreateTempDirectory() + QStringLiteral(": \"") + wanted
                                        + QStringLiteral("\".\r\n\r\n")
                                        + ConfigPhrases::criticalProblemApplicationWillBeTerminated(),
                                    QMessageBox::Ok),
                    nullptr)
            .exec();
        // Ends the process at once, without static destructors or exit handlers.
        std::_Exit(1);
    }
    if (!QFileInfo(m_soundDir).isDir()) {
        // Shown from the event loop: the lookup that found the folder missing
        // (a sound being played) goes on at once. The box is over whatever
        // window is active, which may go while it is open (a tool window
        // closed with its profile).
        const QString soundDir = m_soundDir;
        QMetaObject::invokeMethod(
            qApp,
            [soundDir] {
                auto* box = new QMessageBox(QMessageBox::Warning, ConfigPhrases::soundDirectoryNotFound(),
                                            ConfigPhrases::soundDirectoryNotFoundDetails().arg(soundDir)
                                                + QStringLiteral("\r\n\r\n")
                                                + ConfigPhrases::reinstallingMayFixThisProblem(),
                                            QMessageBox::Ok, QApplication::activeWindow());
                ModalDialog(box, nullptr).exec();
            },
            Qt::QueuedConnection);
    }
}
