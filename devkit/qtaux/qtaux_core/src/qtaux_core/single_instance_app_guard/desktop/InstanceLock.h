#pragma once

#include <QString>

// The one-per-instance-key token of the guard, made of an exclusive
// kernel lock on a file in the user's runtime folder. The kernel drops the
// lock when the holder ends in any way, so a crashed primary leaves nothing
// that could lock out a later start, and no key can collide with a lock of
// another file the way System V keys derived from inode numbers do.
class InstanceLock
{
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock on the file at path (made
    // owner-only when missing); false when another process holds it or the
    // file cannot be opened. errorString() tells the latter apart.
    bool tryLock(const QString& path);
    bool isLocked() const { return m_fd >= 0; }
    QString errorString() const { return m_errorString; }

private:
    int m_fd = -1;
    QString m_errorString;
};
