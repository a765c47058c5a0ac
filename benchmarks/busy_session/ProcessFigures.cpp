/*
 * Reads another process's processor time, threads, status values and open descriptors from the
 * text files and links under /proc. Process and thread times share one parser and one tick
 * conversion. Nothing is cached, so each call reflects the moment it reads.
 */
#include "ProcessFigures.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace process_figures {

namespace process_figures_cpp {

    // User and system time of a /proc stat file, in clock ticks, or -1.
    qint64 statTicks(const QString &path)
    {
        QFile stat(path);
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        // The name in parentheses may itself hold spaces or brackets, so splitting starts after
        // the last ')'. The state is then item 0, and user and system time are items 11 and 12.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();
    }

    qint64 ticksToMillis(qint64 ticks)
    {
        // Multiplying first keeps fractions of a second: at 100 ticks a second, 7 ticks give 70
        // ms, not 0.
        return ticks * 1000 / sysconf(_SC_CLK_TCK);
    }

} // namespace process_figures_cpp

using process_figures_cpp::statTicks;
using process_figures_cpp::ticksToMillis;

qint64 cpuMillis(qint64 pid)
{
    const qint64 ticks = statTicks(QStringLiteral("/proc/%1/stat").arg(pid));
    // Converted, the failure mark -1 would become -10 at 100 ticks a second.
    return ticks < 0 ? -1 : ticksToMillis(ticks);
}

QHash<qint64, ThreadTime> threadCpuMillis(qint64 pid)
{
    const QString folder = QStringLiteral("/proc/%1/task").arg(pid);
    QHash<qint64, ThreadTime> byId;
    for (const QString &thread : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(folder + '/' + thread + "/comm");
        const qint64 ticks = statTicks(folder + '/' + thread + "/stat");
        // A thread can end between the listing and these reads; it is then left out.
        if (ticks < 0 || !comm.open(QIODevice::ReadOnly))
            continue;
        byId.insert(thread.toLongLong(), {QString::fromUtf8(comm.readAll().trimmed()), ticksToMillis(ticks)});
    }
    return byId;
}

qint64 statusValue(qint64 pid, const char *name)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon in the prefix stops a match on a longer name; "VmRSS:  2048 kB" yields 2048,
        // without the unit.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QStringList openFiles(qint64 pid)
{
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    QStringList targets;
    // System also lists links whose target is no path, such as sockets and pipes.
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length = readlink(QFile::encodeName(folder + '/' + name).constData(), target, sizeof target);
        // readlink adds no terminating zero, so the length is passed on.
        if (length > 0)
            targets.append(QString::fromLocal8Bit(target, length));
    }
    return targets;
}

} // namespace process_figures
