#include "qtaux_core/prime/BackgroundPriority.h"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace BackgroundPriority {

void lowerCurrentThread()
{
    // On Linux a nice value belongs to a thread, named by its own id.
    constexpr int kBackgroundNice = 10;
    const auto threadId = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, threadId);
    if (errno != 0 || current >= kBackgroundNice)
        return;
    if (::setpriority(PRIO_PROCESS, threadId, kBackgroundNice) != 0)
        qDebug() << "Cannot lower the priority of a background thread:" << std::strerror(errno);
}

} // namespace BackgroundPriority
