#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What /proc tells of another process.
namespace process_figures {

// Processor time (user + system) in milliseconds, or -1.
qint64 cpuMillis(qint64 pid);
// Processor time of the process's threads in milliseconds, the threads of
// one name added up. A thread that has ended is not among them.
QHash<QString, qint64> threadCpuMillis(qint64 pid);
// A "Name:  value kB" or "Name:  value" line of /proc/<pid>/status, or -1.
qint64 statusValue(qint64 pid, const char *name);
// What the process's open file descriptors point at, one entry each.
QStringList openFiles(qint64 pid);

} // namespace process_figures
