/*
 * Prints the benchmarks' lines and reads load and processor times from /proc and the thread clock,
 * keeping no state between calls.
 */
#include "BenchmarkOutput.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <ctime>

namespace benchmark_output {

void print(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    // The file's first three fields are the averages: "0.52 0.58 0.59 1/467 12345" gives "0.52
    // 0.58 0.59".
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Widened before the multiplication, so that the product is computed in 64 bits.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QList<ThreadTime> threadTimes()
{
    QList<ThreadTime> threads;
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(id));
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(id));
        // A thread that ended since the folder was read is left out.
        if (!stat.open(QIODevice::ReadOnly) || !name.open(QIODevice::ReadOnly))
            continue;
        // The name file ends with a line break, hence the trimming; the first schedstat field is
        // the time spent on the processor, in nanoseconds.
        threads.append({id, QString::fromLatin1(name.readAll()).trimmed(),
                        QString::fromLatin1(stat.readAll()).section(QLatin1Char(' '), 0, 0).toLongLong()});
    }
    return threads;
}

} // namespace benchmark_output
