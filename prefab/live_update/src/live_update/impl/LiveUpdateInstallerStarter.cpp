/*
 * Checks a setup file against its offer, makes it executable and starts it as a process of its
 * own. startInstaller() either starts it, emits applicationQuitRequired on the LiveUpdateImpl and
 * returns true, or shows the reason in a message box and returns false. An object serves for one
 * call, since it schedules its own deletion at the start.
 */
#include "live_update/impl/LiveUpdateInstallerStarter.h"

#include "qtaux_widgets_base/common/MPaletteFollower.h"
#include "qtaux_widgets_base/common/ModalDialog.h"

#include "live_update/impl/LiveUpdateImpl.h"
#include "live_update/impl/LiveUpdatePhrases.h"
#include "live_update/impl/Util.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

namespace live_update_impl {

LiveUpdateInstallerStarter::LiveUpdateInstallerStarter(LiveUpdateImpl* liveUpdateImpl, const QString& setupFilePath,
                                                       const LiveUpdateInfo& liveUpdateInfo)
    : QObject(liveUpdateImpl)
    , m_liveUpdateImpl(liveUpdateImpl)
    , m_setupFilePath(setupFilePath)
    , m_liveUpdateInfo(liveUpdateInfo)
{
}

// Returns an empty string when the file is ready, otherwise the reason. The comparison comes
// first, so a file that does not match its offer is not made executable here.
QString LiveUpdateInstallerStarter::checkSetupFile() const
{
    bool readable = false;
    if (const QString mismatch = Util::setupFileMismatch(m_setupFilePath, m_liveUpdateInfo, &readable);
        !mismatch.isEmpty())
        return mismatch;
    // The downloader gives the owner only read and write rights. This call replaces the whole set,
    // so those two are named again beside the execute right.
    if (!QFile::setPermissions(m_setupFilePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("the file cannot be made executable");
    return QString();
}

bool LiveUpdateInstallerStarter::startInstaller()
{
    // The deletion waits for the event loop, so the members stay usable through the rest of this
    // method.
    deleteLater();
    QString reason = checkSetupFile();
    if (reason.isEmpty()) {
        // The path goes to the system as it is: no shell, no quoting.
        QProcess process;
        process.setProgram(m_setupFilePath);
        // A detached process goes on running after this application has quit, which the signal
        // below asks for.
        if (process.startDetached())
            qInfo().noquote() << "Installer started:" << m_setupFilePath;
        else
            reason = process.errorString();
    }
    if (!reason.isEmpty()) {
        qCritical().noquote() << "Cannot start the installer" << m_setupFilePath << ":" << reason;
        auto* box = new QMessageBox(QMessageBox::Critical, QFileInfo(m_setupFilePath).fileName(),
                                    LiveUpdatePhrases::cannotStartInstaller().arg(m_setupFilePath, reason),
                                    QMessageBox::Ok);
        box->setTextFormat(Qt::PlainText);
        MPaletteFollower::followMainWindow(box);
        ModalDialog(box, nullptr).exec();
        return false;
    }
    // Reached only when the installer has started, so a failed start leaves the application
    // running.
    emit m_liveUpdateImpl->applicationQuitRequired();
    return true;
}

} // namespace live_update_impl
