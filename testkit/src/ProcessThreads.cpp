#include "ProcessThreads.h"

#include <QDir>
#include <QFile>

namespace process_threads {

namespace {

    QStringList threadIds()
    {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

} // namespace

int count()
{
    return int(threadIds().size());
}

int countNamed(const QByteArray& prefix)
{
    int found = 0;
    for (const QString& id : threadIds()) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(id));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith(prefix))
            ++found;
    }
    return found;
}

} // namespace process_threads
