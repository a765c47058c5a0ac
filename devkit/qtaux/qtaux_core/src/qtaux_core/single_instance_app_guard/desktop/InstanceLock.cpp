/*
 * Holds an exclusive flock for as long as its file descriptor stays open; closing it in the
 * destructor releases the lock.
 */
#include "qtaux_core/single_instance_app_guard/desktop/InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool InstanceLock::tryLock(const QString& path)
{
    if (m_fd >= 0)
        return true;
    m_errorString.clear();
    const QByteArray nativePath = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor out of programs started from here, which would otherwise hold
    // the lock after this process ends.
    const int fd = ::open(nativePath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_errorString = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means another holder, so the error text stays empty as the sign of that
        // case.
        if (errno != EWOULDBLOCK)
            m_errorString = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}
