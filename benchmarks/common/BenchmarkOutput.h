#pragma once

#include <QList>
#include <QString>

// What both benchmarks print: lines that appear at once, and the machine's
// load, which their figures depend on.
namespace benchmark_output {

// Writes line and a line break to the standard output and flushes it.
void print(const QString& line);
// The system's load averages over 1, 5 and 15 minutes, or "unknown".
QString loadAverage();
// The calling thread's processor time in nanoseconds: on a loaded machine
// the wall time also counts the time other processes had the core.
qint64 threadCpuNs();

// One thread of this process as /proc tells it: its id, its name (Linux
// names a thread after its QThread's object name, cut to 15 characters) and
// the processor time it has used, from the scheduler's figures.
struct ThreadTime
{
    QString id;
    QString name;
    qint64 cpuNs = 0;
};
// Every thread of this process now.
QList<ThreadTime> threadTimes();

} // namespace benchmark_output
