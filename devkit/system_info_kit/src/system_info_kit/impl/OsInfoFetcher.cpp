/*
 * Lists the running processes by walking the numbered folders of the process file system, and adds
 * the system's name.
 */
#include "system_info_kit/impl/OsInfoFetcher.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>

namespace system_info_kit_impl {

OsInfo OsInfoFetcher::fetch(const QString& procRoot)
{
    const QString osName = QSysInfo::prettyProductName();
    const QDir proc(procRoot);
    // An unreadable root gives a null result, which drops the system name as well.
    if (!proc.exists() || !proc.isReadable()) {
        qCritical() << "Error on CreateToolhelp32Snapshot call";
        return OsInfo();
    }
    QList<qint64> pids;
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        // Folders such as sys aren't processes; their names don't parse as a number and are
        // skipped.
        const qint64 pid = entry.toLongLong(&isNumber);
        if (isNumber)
            pids << pid;
    }
    // The folder listing is ordered as text, which puts 10 before 9; sorting the numbers gives 9,
    // 10, 11.
    std::sort(pids.begin(), pids.end());
    QStringList names;
    for (qint64 pid : pids) {
        const QString name = processName(proc.filePath(QString::number(pid)));
        if (!name.isEmpty()) // the process ended while we listed
            names << name;
    }
    return OsInfo(osName, names);
}

QString OsInfoFetcher::processName(const QString& processDir)
{
    // The link can't be read for kernel threads or, without the rights, for other users'
    // processes, so comm is the fallback.
    const QString executable = QFileInfo(processDir + QStringLiteral("/exe")).symLinkTarget();
    if (!executable.isEmpty())
        return QFileInfo(executable).fileName();
    QFile comm(processDir + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(comm.readAll()).trimmed();
}

} // namespace system_info_kit_impl
