/*
 * Counts the entries of /proc/self/task, one folder for each thread, and matches names by reading
 * each thread's comm file.
 */
#include "ProcessThreads.h"

#include <QDir>
#include <QFile>

namespace process_threads {

namespace process_threads_cpp {

    QStringList threadIds()
    {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

} // namespace process_threads_cpp

int count()
{
    using namespace process_threads_cpp;
    return int(threadIds().size());
}

int countNamed(const QByteArray& prefix)
{
    using namespace process_threads_cpp;
    int found = 0;
    for (const QString& id : threadIds()) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(id));
        // A thread may end between the listing and the open; its file is then gone and it is not
        // counted.
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith(prefix))
            ++found;
    }
    return found;
}

} // namespace process_threads
