#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What /proc tells of another process.
namespace process_figures {

// Processor time (user + system) in milliseconds, or -1.
qint64 cpuMillis(qint64 pid);
// One thread's name and processor time (user + system) in milliseconds.
struct ThreadTime
{
    QString name;
    qint64 millis = 0;
};
// The process's live threads, by thread id.
QHash<qint64, ThreadTime> threadCpuMillis(qint64 pid);
// A "Name:  value kB" or "Name:  value" line of /proc/<pid>/status, or -1.
qint64 statusValue(qint64 pid, const char *name);
// What the process's open file descriptors point at, one entry each.
QStringList openFiles(qint64 pid);

} // namespace process_figures
